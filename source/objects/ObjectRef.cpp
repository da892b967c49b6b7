/*
 * Ties a reference to a table slot and a serial number, and compares that serial with the slot's
 * present object on each read.
 */
#include "objects/ObjectRef.h"

#include "objects/GameObject.h"

ObjectRef& ObjectRef::operator=(CGameObject* object) {
  if (object && object->handle != 0) {
    slot = handleSlot(object->handle);
    serial = object->serial();
  } else {
    slot = 0;
    serial = 0;
  }
  return *this;
}

CGameObject* ObjectRef::get() const {
  if (serial == 0) return nullptr;
  CGameObject* o = g_objects.at(slot);
  return o && o->serial() == serial ? o : nullptr;
}

// The one look-up every read-out starts from: the script of class T on the scene object of
// that name; null when there is no such object or it runs another script.
#pragma once

#include "objects/GameObject.h"

#include <string>

namespace readout {

template <class T>
T* scriptOn(const std::string& object) {
  CGameObject* o = findObjectByName(object);
  return o ? dynamic_cast<T*>(o->script) : nullptr;
}

}  // namespace readout

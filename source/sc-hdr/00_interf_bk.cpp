/*
 * Starts a repeating timer on its owner at creation, if that object is found, and sets two
 * starting values.
 */
#include "sc-hdr/00_interf_bk.h"

#include "objects/ObjectLookup.h"
#include "objects/Timer.h"

Script_00_interf_bk::Script_00_interf_bk() = default;

Script_00_interf_bk::~Script_00_interf_bk() = default;

void Script_00_interf_bk::ON_CREATE() {
  KRO_TRACE(" void ON_CREATE()");
  if (CGameObject* self = getObjectByHandle(owner)) timerId = createTimer(self, 1, -1, self);
  speed = 0.05f;
  level = 0.8f;
}

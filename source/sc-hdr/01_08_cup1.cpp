#include "sc-hdr/01_08_cup1.h"

#include "objects/GameObject.h"

Script_01_08_cup1::Script_01_08_cup1() = default;

Script_01_08_cup1::~Script_01_08_cup1() = default;

void Script_01_08_cup1::ON_CREATE() {
  KRO_TRACE(" Script_01_08_cup1::ON_CREATE");
  guy = getObjectHandleByName("01_29_guy");
  animObjClear(guy);
  animObjAddPoint(guy, "static", -1, 0, 0);
  animObjStart(guy);
}

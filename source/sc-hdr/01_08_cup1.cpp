/*
 * Puts one character into a fixed pose at creation; it overrides no other handler, so nothing
 * follows.
 */
#include "sc-hdr/01_08_cup1.h"
#include "sc-hdr/family/Pose.h"

#include "objects/ObjectLookup.h"

Script_01_08_cup1::Script_01_08_cup1() = default;

Script_01_08_cup1::~Script_01_08_cup1() = default;

void Script_01_08_cup1::ON_CREATE() {
  KRO_TRACE(" Script_01_08_cup1::ON_CREATE");
  guy = getObjectHandleByName("01_29_guy");
  pose::set(guy, "static");
}

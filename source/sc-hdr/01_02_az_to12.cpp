/*
 * Blocks a passage up to progress 5 and declares it inert for a later stretch.
 */
#include "sc-hdr/01_02_az_to12.h"

#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

Script_01_02_az_to12::Script_01_02_az_to12() : PassageZone("01_02_az_to12.sc") {}

Script_01_02_az_to12::~Script_01_02_az_to12() = default;

bool Script_01_02_az_to12::inert() const {
  const int gp = getVarI("game_progress");
  // Both ends count: 22 and 25 are inert, 26 is not.
  return gp >= 22 && gp <= 25;
}

bool Script_01_02_az_to12::shut(int gp, int) {
  if (gp > 5) return false;
  zone::comment(1006, owner);
  sendNotifyByName(notify::kTutorial, notify::tutorial::kNext, owner);
  return true;
}

/*
 * Refuses or redirects a passage by game progress: shut gives a comment and blocks, onTheWay picks
 * another target room.
 */
#include "sc-hdr/01_02_az_to01.h"

#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

Script_01_02_az_to01::Script_01_02_az_to01() : PassageZone("01_02_az_to01.sc") {}

Script_01_02_az_to01::~Script_01_02_az_to01() = default;

bool Script_01_02_az_to01::shut(int gp, int) {
  const int item118 = getVarI("item118");
  if (item118 == 0 && gp >= 22 && gp <= 24) {
    zone::comment(1018, owner);
    return true;
  }
  // Stops at 23, unlike the case above: with item118 set, progress 24 passes and onTheWay can
  // choose room 19.
  if (item118 != 0 && gp >= 22 && gp <= 23) {
    zone::comment(1019, owner);
    return true;
  }
  return false;
}

void Script_01_02_az_to01::onTheWay(int gp) {
  if (gp == 24) {
    targetRoom = 19;
    sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
  } else if (gp == 45) {
    targetRoom = 20;
  }
}

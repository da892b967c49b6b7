/*
 * Blocks a passage up to progress 21, with a remark chosen by the progress.
 */
#include "sc-hdr/01_02_az_to06.h"

#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

Script_01_02_az_to06::Script_01_02_az_to06() : PassageZone("01_02_az_to06.sc") {}

Script_01_02_az_to06::~Script_01_02_az_to06() = default;

bool Script_01_02_az_to06::shut(int gp, int) {
  if (gp > 21) return false;
  if (gp == 20) {
    zone::comment(1012, owner);
  } else if (gp == 21) {
    zone::comment(1014, owner);
  } else {
    // Below 20 the tutorial is notified as well, which closes its pop-up if one is open.
    zone::comment(1013, owner);
    sendNotifyByName(notify::kTutorial, notify::tutorial::kNext, owner);
  }
  return true;
}

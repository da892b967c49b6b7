/*
 * At creation "04_02_mask1" is hidden once progress is above 50; the filming puzzle of room 10
 * raises it to 51. Two numbers are handled here, one starting the walk, one showing the zone, and
 * the others go to the base class.
 */
#include "sc-hdr/04_02_az_rival.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"

namespace {

constexpr int kMaskOffAbove = 50;

}  // namespace

Script_04_02_az_rival::Script_04_02_az_rival() : CharZone("04_02_az_rival.sc") {}

Script_04_02_az_rival::~Script_04_02_az_rival() = default;

void Script_04_02_az_rival::ON_CREATE() {
  KRO_TRACE(" Script_04_02_az_rival::ON_CREATE");
  CharZone::ON_CREATE();
  if (getVarI("game_progress") > kMaskOffAbove) setVisible(getObjectHandleByName("04_02_mask1"), 0);
}

void Script_04_02_az_rival::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_04_02_az_rival::ON_NOTIFY");
  if (param == notify::gi::kAnswer4) {
    walkThenArrive(Place{-90, -375, 0, -60});
    return;
  }
  if (param == notify::gi::kAnswer5) {
    showZone(true);
    return;
  }
  CharZone::ON_NOTIFY(param);
}

/*
 * Places the double on kPlaceDouble and hands every other notification to CharZone, whose handling
 * would otherwise be lost.
 */
#include "sc-hdr/05_08_az_mom.h"

#include "sc-hdr/Notify.h"

Script_05_08_az_mom::Script_05_08_az_mom() : CharZone("05_08_az_mom.sc") {}

Script_05_08_az_mom::~Script_05_08_az_mom() = default;

void Script_05_08_az_mom::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_05_08_az_mom::ON_NOTIFY");
  if (param == notify::zones45::kPlaceDouble) {
    UpdateGuy1Pos();
    return;
  }
  CharZone::ON_NOTIFY(param);
}

/*
 * Lets the base class set the zone up first, then hides it while "game_progress" is still below
 * 82.
 */
#include "sc-hdr/04_02_az_nina.h"

namespace {

constexpr int kThereFrom = 82;

}  // namespace

Script_04_02_az_nina::Script_04_02_az_nina() : CharZone("04_02_az_nina.sc") {}

Script_04_02_az_nina::~Script_04_02_az_nina() = default;

void Script_04_02_az_nina::ON_CREATE() {
  KRO_TRACE(" Script_04_02_az_nina::ON_CREATE");
  CharZone::ON_CREATE();
  if (getVarI("game_progress") < kThereFrom) showZone(false);
}

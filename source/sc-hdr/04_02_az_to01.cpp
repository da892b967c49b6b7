/*
 * Hides its own object at creation from progress 82 on. The target room is chosen afresh on each
 * onTheWay call, so the detour to room 31 at progress 52 does not stick.
 */
#include "sc-hdr/04_02_az_to01.h"

namespace {

constexpr int kGoneAbove = 81;
constexpr int kCarRide = 52;  // the way leads to the car ride room
constexpr int kCarRideRoom = 31;

}  // namespace

Script_04_02_az_to01::Script_04_02_az_to01() : PassageZone("04_02_az_to01.sc") {}

Script_04_02_az_to01::~Script_04_02_az_to01() = default;

void Script_04_02_az_to01::ON_CREATE() {
  KRO_TRACE(" Script_04_02_az_to01::ON_CREATE");
  PassageZone::ON_CREATE();
  if (getVarI("game_progress") > kGoneAbove) setVisible(owner, 0);
}

void Script_04_02_az_to01::onTheWay(int progress) { targetRoom = progress == kCarRide ? kCarRideRoom : row.room; }

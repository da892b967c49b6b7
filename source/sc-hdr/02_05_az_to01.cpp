/*
 * Redirects the passage to room 29 at progress 31; at any other progress targetRoom keeps the
 * value it had.
 */
#include "sc-hdr/02_05_az_to01.h"

namespace {
constexpr int kRideStep = 31;  // "game_progress" of the car ride
constexpr int kRideRoom = 29;
}  // namespace

Script_02_05_az_to01::Script_02_05_az_to01() : PassageZone("02_05_az_to01.sc") {}

Script_02_05_az_to01::~Script_02_05_az_to01() = default;

void Script_02_05_az_to01::onTheWay(int progress) {
  if (progress == kRideStep) targetRoom = kRideRoom;
}

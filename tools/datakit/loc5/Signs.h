// The pose of location 5's signs board, shared by its rows and its replay: larger than the
// other boards, its tray and slots (x 173 to 851, depth 154 to 551 of its 1024 x 768 units)
// filling room 14's view, so that a replay's pointer, on the event player's grid of
// hundredths of the window, finds a point on each loose sign.
#pragma once

#include <vector>

#include "LocRows.h"
#include "Replays.h"

namespace kit {
namespace loc {

constexpr float kSignsBoardScale = 0.92f;
inline Pose signsBoardPose() {
  return box(roomX(14) - 515 * kSignsBoardScale, -113, 95.1f + 355 * kSignsBoardScale, kSignsBoardScale,
             kSignsBoardScale, kSignsBoardScale);
}

// The signs board played from its deal (loc5/SignsDeal.h, loc5/ReplaySigns.cpp): each strip
// taken by a quick click, carried onto its own slots and dropped by the next click, the
// first click `firstWait` milliseconds after the step before.
std::vector<replay::Step> signsSteps(int firstWait);

}  // namespace loc
}  // namespace kit

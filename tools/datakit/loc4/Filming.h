// The filming scene of location 4's room 10 as replay steps, for every replay that plays it.
#pragma once

#include <vector>

#include "Replays.h"

namespace kit {
namespace loc {

// The tip closed by a click `tipWaitMs` after the step before, then the pointer from edge to
// edge of the screen while the rival's lines play, so that the drifting camera never reaches
// an end of its track; the pointer rests in the middle at the end.
std::vector<replay::Step> filmingSteps(int tipWaitMs);

}  // namespace loc
}  // namespace kit

#include "sc-hdr/tables/DepthSwitches.h"

#include <cstring>
#include <stdexcept>
#include <string>

const DepthSwitchRow kDepthSwitches[] = {
    // Room 09: drawn late while the hero stands behind y = −300, early in front of it.
    {"01_09_middle.sc", 9, 50, false, {{'y', -300, false, true, {{"01_09_middle", 90, 5}}}}},
    // Room 02_01: late (90) from y = −270 on, early (7) in front of it; it ticks on any timer
    // message of its object.
    {"02_01_middle1.sc", 1, 50, true, {{'y', -270, false, false, {{"02_01_middle1", 90, 7}}}}},
    // Room 03_01: early (4) from y = 3050 on, late (85) in front of it.
    {"03_01_rectcolumn.sc", 1, 50, false, {{'y', 3050, false, true, {{"03_01_rectcolumn", 4, 85}}}}},
    // Room 05_04: the middle ground (3) and both looks of the engine (4) early while the hero
    // stands right of x = 90, late (80, 81) at it or left of it.
    {"05_04_middle.sc",
     4,
     1,
     true,
     {{'x', 90, true, true, {{"05_04_middle", 3, 80}, {"05_04_engine_a_01", 4, 81}, {"05_04_engine_n_01", 4, 81}}}},
     true},
    // Room 05_08: each part of the middle ground late (80) from its line on, early (1) left of it.
    {"05_08_middle.sc",
     8,
     1,
     true,
     {{'x', 55, false, true, {{"05_08_middle1", 80, 1}}}, {'x', 70, false, true, {{"05_08_middle2", 80, 1}}}},
     true},
};

const DepthSwitchRow& depthSwitchRow(const char* script) {
  for (const DepthSwitchRow& r : kDepthSwitches)
    if (std::strcmp(r.script, script) == 0) return r;
  throw std::out_of_range(std::string("no depth switch row for ") + script);
}

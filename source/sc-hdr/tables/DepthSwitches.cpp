#include "sc-hdr/tables/DepthSwitches.h"

#include <cstring>
#include <stdexcept>
#include <string>

const DepthSwitchRow kDepthSwitches[3] = {
    // Room 09: drawn late while the hero stands behind y = −300, early in front of it.
    {"01_09_middle.sc", 9, 50, false, {{'y', -300, false, true, {{"01_09_middle", 90, 5}}}}},
    // Room 02_01: late (90) from y = −270 on, early (7) in front of it; it ticks on any timer
    // message of its object.
    {"02_01_middle1.sc", 1, 50, true, {{'y', -270, false, false, {{"02_01_middle1", 90, 7}}}}},
    // Room 03_01: early (4) from y = 3050 on, late (85) in front of it.
    {"03_01_rectcolumn.sc", 1, 50, false, {{'y', 3050, false, true, {{"03_01_rectcolumn", 4, 85}}}}},
};

const DepthSwitchRow& depthSwitchRow(const char* script) {
  for (const DepthSwitchRow& r : kDepthSwitches)
    if (std::strcmp(r.script, script) == 0) return r;
  throw std::out_of_range(std::string("no depth switch row for ") + script);
}

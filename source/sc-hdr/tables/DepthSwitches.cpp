#include "sc-hdr/tables/DepthSwitches.h"

#include <cstring>
#include <stdexcept>
#include <string>

const DepthSwitchRow kDepthSwitches[1] = {
    // Room 09: drawn late while the hero stands behind y = −300, early in front of it.
    {"01_09_middle.sc", 9, 50, false, {{'y', -300, false, true, {{"01_09_middle", 90, 5}}}}},
};

const DepthSwitchRow& depthSwitchRow(const char* script) {
  for (const DepthSwitchRow& r : kDepthSwitches)
    if (std::strcmp(r.script, script) == 0) return r;
  throw std::out_of_range(std::string("no depth switch row for ") + script);
}

#include "sc-hdr/tables/TakeZones.h"

#include <cstring>
#include <stdexcept>
#include <string>

const TakeZoneRow kTakeZones[8] = {
    // script, turn, turnTo, heroNotify, progressAbove, earlyComment, emptyHands, hide, taken, relay
    {"01_06_az_picture_01.sc", true, nullptr, true, -1, 0, false, {}, nullptr, nullptr},
    {"01_09_az_map_01.sc", true, nullptr, false, -1, 0, false, {}, nullptr, nullptr},
    {"01_13_az_cloak.sc", true, nullptr, true, 43, 1028, false, {}, nullptr, nullptr},
    {"01_14_az_amulet_02.sc", false, nullptr, false, -1, 0, false, {"01_14_amulet_02l"}, nullptr, nullptr},
    {"01_14_az_crystal_01.sc", false, nullptr, false, -1, 0, false, {"01_14_crystal_01l"}, nullptr, nullptr},
    {"01_16_az_disk.sc", false, nullptr, false, -1, 0, false, {}, nullptr, nullptr},
    {"04_03_az_toy.sc", true, "04_03_az_toy_05", true, -1, 0, false, {}, nullptr, nullptr},
    {"05_08_az_grating.sc", true, nullptr, true, -1, 0, false, {}, nullptr, nullptr},
};

const TakeZoneRow& takeZoneRow(const char* script) {
  for (const TakeZoneRow& r : kTakeZones)
    if (std::strcmp(r.script, script) == 0) return r;
  throw std::out_of_range(std::string("no take zone row for ") + script);
}

#include "sc-hdr/tables/TakeZones.h"

#include <cstring>
#include <stdexcept>
#include <string>

const TakeZoneRow kTakeZones[6] = {
    // script, turn, heroNotify, progressAbove, earlyComment, highlight, numbered
    {"01_06_az_picture_01.sc", true, true, -1, 0, nullptr, false},
    {"01_09_az_map_01.sc", true, false, -1, 0, nullptr, false},
    {"01_13_az_cloak.sc", true, true, 43, 1028, nullptr, false},
    {"01_14_az_amulet_02.sc", false, false, -1, 0, "01_14_amulet_02l", false},
    {"01_14_az_crystal_01.sc", false, false, -1, 0, "01_14_crystal_01l", false},
    {"01_16_az_disk.sc", false, false, -1, 0, nullptr, true},
};

const TakeZoneRow& takeZoneRow(const char* script) {
  for (const TakeZoneRow& r : kTakeZones)
    if (std::strcmp(r.script, script) == 0) return r;
  throw std::out_of_range(std::string("no take zone row for ") + script);
}

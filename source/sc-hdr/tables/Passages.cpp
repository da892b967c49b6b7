#include "sc-hdr/tables/Passages.h"

#include "sc-hdr/Notify.h"

#include <cstring>
#include <stdexcept>
#include <string>

using notify::tutorial::kNext;

const PassageRow kPassages[7] = {
    {"01_01_az_to02.sc", "01_01_wp_01", -75, 195, 0, 90, 2, nullptr, kNext, false},
    {"01_02_az_to01.sc", "01_02_wp_01", -65, 290, 0, 90, 1, nullptr, notify::tutorial::kHide, false},
    {"01_02_az_to03.sc", "01_02_wp_01", 100, 200, 0, 0, 3, "01_02_go_to03", kNext, true},
    {"01_02_az_to04.sc", "01_02_wp_01", 125, -440, 0, 0, 4, nullptr, 0, true},
    {"01_02_az_to05.sc", "01_02_wp_01", 200, -275, 0, 45, 5, "01_02_go_to05", kNext, true},
    {"01_02_az_to06.sc", "01_02_wp_01", 260, -600, 0, 0, 6, nullptr, 0, true},
    {"01_02_az_to12.sc", "01_02_wp_01", 235, -283, 0, 0, 12, nullptr, 0, true},
};

const PassageRow& passageRow(const char* script) {
  for (const PassageRow& r : kPassages)
    if (std::strcmp(r.script, script) == 0) return r;
  throw std::out_of_range(std::string("no passage row for ") + script);
}

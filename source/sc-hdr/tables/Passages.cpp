#include "sc-hdr/tables/Passages.h"

#include "sc-hdr/Notify.h"

#include <cstring>
#include <stdexcept>
#include <string>

using notify::tutorial::kNext;

namespace {

// clang-format off
// The thorns of room 02_01: item 121 clears them, and the hero comments until then.
const PassageGate kThorns{"02_01_kust", 121, nullptr, "02_01_thorns",
                          0, 2002, 0, nullptr, nullptr, 0, nullptr, notify::gi::kAnswer1, 2027};
// The chest of room 02_09: item 125 puts it in place below the way up.
const PassageGate kChest{"02_09_sunduk", 125, "02_09_chest", nullptr,
                         2022, 2010, 0, nullptr, nullptr, 2023, nullptr, notify::gi::kAnswer1, 0};
// The steps of room 03_01: item 107 puts them in place; a click without them counts for the
// scenario's comment thread every time.
const PassageGate kSteps{"03_01_az_to03", 107, "03_01_step", "03_01_stepshadow",
                         0, 0, notify::gi::kCounted, nullptr, "03_01_az_to03_clicked", 0, "03_delsteps", 0, 3015};
// The ladder of location 4's room 03, put up with item 162; the box of location 5's room 01,
// opened with item 145 (the key). Both report a click without the item through a relay.
const PassageGate kLadderGate{"04_03_ladder", 162, "04_03_rectstairs", nullptr,
                              0, 4025, 0, "04_showladder", "04_03_ladder_clicked", 0, nullptr, notify::gi::kAnswer1, 4006};
const PassageGate kBoxGate{"05_01_box", 145, nullptr, nullptr,
                           0, 5006, 0, "05_showkey", "05_01_box_clicked", 0, nullptr, notify::gi::kAnswer1, 0};
// clang-format on

}  // namespace

const PassageRow kPassages[] = {
    {"01_01_az_to02.sc", "01_01_wp_01", -75, 195, 0, 90, 2, nullptr, kNext, false},
    {"01_02_az_to01.sc", "01_02_wp_01", -65, 290, 0, 90, 1, nullptr, notify::tutorial::kHide, false},
    {"01_02_az_to03.sc", "01_02_wp_01", 100, 200, 0, 0, 3, "01_02_go_to03", kNext, true},
    {"01_02_az_to04.sc", "01_02_wp_01", 125, -440, 0, 0, 4, nullptr, 0, true},
    {"01_02_az_to05.sc", "01_02_wp_01", 200, -275, 0, 45, 5, "01_02_go_to05", kNext, true},
    {"01_02_az_to06.sc", "01_02_wp_01", 260, -600, 0, 0, 6, nullptr, 0, true},
    {"01_02_az_to12.sc", "01_02_wp_01", 235, -283, 0, 0, 12, nullptr, 0, true},
    {"02_01_az_to03.sc", "02_01_wp_01", -105, -569, -92, 180, 3, nullptr, 0, true, &kThorns},
    {"02_01_az_to05.sc", "02_01_wp_01", 0, 220, 76, 90, 5, nullptr, 0, true},
    {"02_05_az_to01.sc", "02_05_wp_01", 360, 0, 0, 0, 1, nullptr, 0, true},
    {"02_05_az_to06.sc", "02_05_wp_01", -305, -135, 0, 90, 6, nullptr, 0, true, nullptr, true},
    {"02_05_az_to09.sc", "02_05_wp_01", -305, -135, 0, 90, 9, nullptr, 0, true, nullptr, true},
    {"02_09_az_to10.sc", "02_09_wp_01", -345, 710, 0, 180, 10, nullptr, 0, true, &kChest},
    {"03_01_az_to03.sc", "03_01_wp_01", -360, 3240, -194.8f, -75, 3, nullptr, 0, true, &kSteps, true},
    {"04_01_az_to02.sc", "04_01_wp_01", 175, -450, 19, 0, 2, nullptr, 0, true},
    {"04_02_az_to01.sc", "04_02_wp_01", -525, -13, 0, 180, 1, nullptr, 0, true},
    {"04_02_az_to03.sc", "04_02_wp_01", 280, 225, 0, 90, 3, nullptr, 0, true},
    {"04_03_az_to08.sc", "04_03_wp_01", 930, 885, 0, 0, 8, nullptr, 0, true, &kLadderGate},
    {"05_01_az_to03.sc", "05_01_wp_01", -115, 1260, 10.5f, 30, 3, nullptr, 0, true, &kBoxGate},
    {"05_01_az_to04.sc", "05_01_wp_01", -20, 120, 10.5f, 0, 4, nullptr, 0, true},
    {"05_01_az_to08.sc", "05_01_wp_01", -170, 1900, 10.5f, 90, 8, nullptr, 0, true, nullptr, false, false},
};

const PassageRow& passageRow(const char* script) {
  for (const PassageRow& r : kPassages)
    if (std::strcmp(r.script, script) == 0) return r;
  throw std::out_of_range(std::string("no passage row for ") + script);
}

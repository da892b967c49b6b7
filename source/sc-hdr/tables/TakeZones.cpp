/*
 * Keeps the per-script settings of the take and look zones in one constant table and finds a
 * zone's row by its script file name. Rows tied to a single story step carry one of the StoryStep
 * constants as their last member.
 */
#include "sc-hdr/tables/TakeZones.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// The story-step zones: at, item, commentOthers, emptyComment, once, walkMesh, walkTo, angle.
constexpr StoryStep kAdvert{61, 0, false, 0, true, nullptr, {0, 0, 0}, 0};
// Item 0 means this step wants an empty hand, so it has no empty-hand comment.
constexpr StoryStep kTable{67, 0, true, 0, false, "05_04_wp_01", {180, 230, 0}, 90};
// Needs item 155 at progress 74; an empty hand gets comment 5031 instead.
constexpr StoryStep kComputer{74, 155, true, 5031, false, "05_08_wp_01", {-175, -60, 0}, -45};

}  // namespace

// Rows that leave out the last member get the default story, whose `at` of -1 marks it as none.
// Names missing from a `hide` list are null, so {} hides nothing. The cloak row shows the progress
// limit: at 43 or below a click gives comment 1028, from 44 on it counts.
const TakeZoneRow kTakeZones[] = {
    // script, turn, turnTo, heroNotify, progressAbove, earlyComment, emptyHands, hide, taken, relay
    {"01_06_az_picture_01.sc", true, nullptr, true, -1, 0, false, {}, nullptr, nullptr},
    {"01_09_az_map_01.sc", true, nullptr, false, -1, 0, false, {}, nullptr, nullptr},
    {"01_13_az_cloak.sc", true, nullptr, true, 43, 1028, false, {}, nullptr, nullptr},
    {"01_14_az_amulet_02.sc", false, nullptr, false, -1, 0, false, {"01_14_amulet_02l"}, nullptr, nullptr},
    {"01_14_az_crystal_01.sc", false, nullptr, false, -1, 0, false, {"01_14_crystal_01l"}, nullptr, nullptr},
    {"01_16_az_disk.sc", false, nullptr, false, -1, 0, false, {}, nullptr, nullptr},
    {"02_01_az_can.sc", true, "02_01_can1", true, -1, 0, true, {"02_01_can", "02_01_az_can"}, nullptr, "02_01_can1"},
    {"02_01_az_leg.sc", true, "02_01_leg2", true, -1, 0, true, {"02_01_leg", "02_01_az_leg"}, nullptr, "02_01_leg2"},
    {"02_01_az_barrel.sc", true, "02_01_can2", true, -1, 0, false, {}, "02_01_barrel", "02_01_can2"},
    {"02_08_az_bottle_03.sc", false, nullptr, false, -1, 0, false, {}, "02_08_az_bottle_03", nullptr},
    {"02_08_az_flower_05.sc", false, nullptr, false, -1, 0, false, {}, "02_08_az_flower_05", nullptr},
    {"04_03_az_toy.sc", true, "04_03_az_toy_05", true, -1, 0, false, {}, nullptr, nullptr},
    {"05_08_az_grating.sc", true, nullptr, true, -1, 0, false, {}, nullptr, nullptr},
    {"05_02_az_adv.sc", false, nullptr, false, -1, 0, false, {"05_02_az_adv"}, "05_02_az_adv", nullptr, kAdvert},
    {"05_04_az_table.sc", false, nullptr, false, -1, 0, false, {}, nullptr, nullptr, kTable},
    {"05_08_az_comp.sc", false, nullptr, false, -1, 0, false, {}, nullptr, nullptr, kComputer},
};

// Compares the whole name, case included, row by row; `script` must not be null. The returned
// reference points into the constant table, so it stays valid and callers need no copy.
const TakeZoneRow& takeZoneRow(const char* script) {
  for (const TakeZoneRow& r : kTakeZones)
    if (std::strcmp(r.script, script) == 0) return r;
  throw std::out_of_range(std::string("no take zone row for ") + script);
}

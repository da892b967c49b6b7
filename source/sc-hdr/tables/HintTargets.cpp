/*
 * Decides, for each step of the game, which object a hint should point at, or that the rules give
 * none. Small constexpr helpers build the tests and the rows, so the table itself stays readable
 * and is ready before any start-up code runs. Rows are tried from top to bottom: a row counts when
 * its step range fits and its tests hold, and a stopping row ends the search. Order is therefore
 * part of the logic, with special cases ahead of the general row that closes each range.
 */
#include "sc-hdr/tables/HintTargets.h"

#include <climits>
#include <iterator>

namespace {

// Both bounds are 0 here as in noItem, so only the kind kSet tells a held item from a missing one.
constexpr HintTest item(int id) { return {HintTest::kSet, "item", id, 0, 0}; }
// A missing item is one whose value equals 0, which is why this is an equality test on the indexed
// "item" variable.
constexpr HintTest noItem(int id) { return {HintTest::kIs, "item", id, 0, 0}; }
// The value goes into both bounds, so an equality test is stored like a range of one value.
constexpr HintTest is(const char* var, int value) { return {HintTest::kIs, var, 0, value, value}; }
// Used for the room test of step 69, where a cur_room of 9 lies in 8 to 11 and leads to
// 05_08_az_mom.
constexpr HintTest in(const char* var, int lo, int hi) { return {HintTest::kIn, var, 0, lo, hi}; }
// There is no variable name here, so the kind has to be checked before the name is read.
constexpr HintTest stepsLeft() { return {HintTest::kStepsLeft, nullptr, 0, 0, 0}; }

// As the lower end of the first row it takes in every step up to 1, negative ones included.
constexpr int kLowest = INT_MIN;

// A row that shows `target` in `room` (camera 1).
constexpr HintRule show(int from, int to, HintTests t, int room, const char* target, int itemId = 0,
                        const char* revealed = nullptr) {
  // The defaults suit a plain target: itemId 0 names no item and a null revealed gives no second
  // object name. The last two fields, a person and a room, stay empty here; the row of step 24
  // needs them and is written out in full.
  return {from, to, t, false, HintRule::kObject, room, target, itemId, revealed, nullptr, 0};
}
// A row that stops the rules at this step.
constexpr HintRule noRule(int from, int to, HintTests t = {}) {
  // With no tests given it applies to the whole range, so rows for the same steps placed below it
  // are not reached.
  return {from, to, t, false, HintRule::kNoRule, 0, nullptr, 0, nullptr, nullptr, 0};
}
// A row that stops the rules when not every test holds.
constexpr HintRule noRuleUnlessAll(int from, int to, HintTests t) {
  // The true flag turns the combined result around. For steps 6 and 7 with items 105 and 106,
  // holding only 105 stops the search, while holding both lets it go on to the rows for room 12. A
  // plain noRule would need one row for each missing item to say the same.
  return {from, to, t, true, HintRule::kNoRule, 0, nullptr, 0, nullptr, nullptr, 0};
}
// A row whose target is an object of the first task of the thread `thread`.
constexpr HintRule fromThread(int from, int to, HintTests t, const char* thread) {
  // The thread's name travels in the target field and the room is 0, so these fields must be read
  // according to the row's kind. The object and its room come from the thread's task instead.
  return {from, to, t, false, HintRule::kFromThread, 0, thread, 0, nullptr, nullptr, 0};
}

constexpr const char* kAdmin = "01_02_az_admin";
constexpr const char* kAdminShown = "05_admin";
// Serves in two roles: as the revealed name in show rows, and as the person whose whereabouts
// matter in the row of step 24.
constexpr const char* kDirector = "09_director";

}  // namespace

// The ranges cover every int without a gap, and each range ends in a row without tests, so a
// search always finishes inside its own steps. When adding a row, put it above that closing row.
// Step 25 shows how order replaces extra tests: once the earlier rows have failed and 02_01_crane
// is 2, a missing item 122 leads to the can. With 122 held but 123 missing, the barrel is shown
// with 122; with both held, the crane is shown with 123. Swapping the last two would hide the
// barrel row.
const HintRule kHintRules[] = {
    show(kLowest, 1, {}, 2, kAdmin, 0, kAdminShown),
    noRule(2, 2),
    show(3, 3, {{item(103)}}, 2, kAdmin, 103, kAdminShown),
    noRule(3, 3),
    show(4, 4, {{item(104)}}, 2, kAdmin, 104, kAdminShown),
    noRule(4, 4),
    show(5, 5, {}, 2, kAdmin, 101, kAdminShown),
    noRuleUnlessAll(6, 7, {{item(105), item(106)}}),
    show(6, 7, {{is("01_12_az_gm_disks", 0)}}, 12, "01_12_az_gm", 105),
    show(6, 7, {{is("01_12_az_gm_crystals", 0)}}, 12, "01_12_az_gm", 106),
    show(6, 7, {}, 12, "01_12_az_gm"),
    show(8, 11, {{is("03_02_watchescmt", 0)}}, 2, "03_02_az_watches"),
    show(8, 11, {{is("03_01_az_to03_clicked", 0)}}, 1, "03_01_az_to03"),
    fromThread(8, 11, {{stepsLeft()}}, "steps"),
    show(8, 11, {{is("03_01_az_to03", 0)}}, 1, "03_01_az_to03", 107),
    noRuleUnlessAll(8, 11, {{item(108), item(109)}}),
    show(8, 11, {{is("03_02_watches_numbers", 0)}}, 2, "03_02_az_watches", 109),
    show(8, 11, {{is("03_02_watches_arrows", 0)}}, 2, "03_02_az_watches", 108),
    show(8, 11, {}, 2, "03_02_az_watches"),
    show(12, 13, {{item(111), is("03_01_az_mirror_keys", 0)}}, 1, "03_01_az_mirror", 111),
    show(12, 13, {{item(110), is("03_01_az_mirror_keys", 1)}}, 1, "03_01_az_mirror", 110),
    noRule(12, 13),
    show(14, 20, {}, 2, kAdmin, 0, kAdminShown),
    show(21, 21, {{item(112), item(113), item(114), item(115), item(116)}}, 2, kAdmin, 114, kAdminShown),
    noRule(21, 21),
    show(22, 22, {{item(117)}}, 6, "01_06_az_director", 117, kDirector),
    show(22, 22, {}, 6, "01_06_az_director", 0, kDirector),
    show(23, 23, {{item(117)}}, 6, "01_06_az_director", 117, kDirector),
    noRule(23, 23),
    // The director waits in room 2 during the flight; where he stands in room 6 he goes.
    {24, 24, {{item(118)}}, false, HintRule::kObject, 2, "01_02_az_to01", 0, nullptr, kDirector, 6},
    noRule(24, 24),
    show(25, 25, {{is("02_01_crane", 0)}}, 1, "02_01_az_crane"),
    show(25, 25, {{is("02_01_raven", 0)}}, 1, "02_01_az_raven"),
    show(25, 25, {{noItem(121)}}, 4, "02_04_az_cutter"),
    show(25, 25, {{is("02_01_kust", 0)}}, 1, "02_01_az_to03", 121),
    show(25, 25, {{is("02_01_raven", 1), item(120)}}, 1, "02_01_az_raven", 120),
    show(25, 25, {{is("02_01_crane", 1), item(119)}}, 1, "02_01_az_crane", 119),
    show(25, 25, {{is("02_01_crane", 2), noItem(122)}}, 1, "02_01_az_can"),
    show(25, 25, {{is("02_01_crane", 2), noItem(123)}}, 1, "02_01_az_barrel", 122),
    show(25, 25, {{is("02_01_crane", 2)}}, 1, "02_01_az_crane", 123),
    show(25, 25, {{is("02_01_crane", 3), noItem(124)}}, 1, "02_01_az_leg"),
    show(25, 25, {{is("02_01_crane", 3)}}, 1, "02_01_az_crane", 124),
    show(25, 25, {{is("02_01_crane", 4)}}, 1, "02_01_az_to05"),
    noRule(25, 25),
    show(26, 26, {}, 1, "02_01_az_dev1"),
    show(27, 27, {{is("02_06_dad", 0)}}, 6, "02_06_az_dad"),
    show(27, 27, {}, 9, "02_09_az_door1"),
    show(28, 28, {{is("02_06_dad", 0)}}, 6, "02_06_az_dad"),
    show(28, 28, {{noItem(125)}}, 8, "02_08_az_crownbar"),
    show(28, 28, {{is("02_09_sunduk", 0)}}, 9, "02_09_az_to10", 125),
    noRuleUnlessAll(28, 28, {{item(126), item(127), item(128), item(129)}}),
    show(28, 28, {{item(130), is("02_06_az_kamin_helm", 0)}}, 6, "02_06_az_kamin", 130),
    show(28, 28, {{is("02_06_az_kamin_wing", 0)}}, 6, "02_06_az_kamin", 126),
    show(28, 28, {{is("02_06_az_kamin_root", 0)}}, 6, "02_06_az_kamin", 127),
    show(28, 28, {{is("02_06_az_kamin_bottle", 0)}}, 6, "02_06_az_kamin", 128),
    show(28, 28, {{is("02_06_az_kamin_flower", 0)}}, 6, "02_06_az_kamin", 129),
    show(28, 28, {}, 6, "02_06_az_kamin"),
    show(29, 29, {}, 6, "02_06_az_dad", 131),
    show(30, 31, {}, 5, "02_05_az_to01"),
    noRule(32, 39),
    show(40, 41, {}, 1, "04_01_az_watchman"),
    show(42, 42, {}, 2, "01_02_az_director", 0, kDirector),
    show(43, 43, {{noItem(102)}}, 3, "01_03_az_keychest"),
    show(43, 43, {{is("01_02_opened", 0)}}, 2, "01_02_az_to04", 102),
    show(43, 43, {{item(132), item(133), item(134)}}, 2, "01_02_az_director", 133, kDirector),
    noRule(43, 43),
    show(44, 44, {{item(135), item(136), item(137), item(138), item(140)}}, 2, "01_02_az_director", 135, kDirector),
    noRule(44, 44),
    show(45, 45, {{is("cur_loc", 1)}}, 2, "01_02_az_to01"),
    show(45, 45, {}, 1, "04_01_az_watchman", 141),
    show(46, 46, {}, 2, "04_02_az_rival"),
    show(47, 47, {{item(142), item(143)}}, 2, "04_02_az_generator", 143),
    noRule(47, 47),
    show(48, 48, {}, 2, "04_02_az_rival"),
    show(49, 49, {{item(144)}}, 2, "04_02_az_rival", 144),
    noRule(49, 49),
    show(50, 51, {}, 2, "04_02_az_rival"),
    show(52, 52, {}, 2, "04_02_az_to01"),
    noRule(53, 59),
    show(60, 60, {}, 1, "05_01_az_to04"),
    show(61, 61, {{is("05_02_az_adv", 0)}}, 2, "05_02_az_adv"),
    show(61, 61, {{is("05_01_box_clicked", 0)}}, 1, "05_01_az_to03"),
    show(61, 61, {{noItem(145)}}, 2, "05_02_az_key"),
    show(61, 61, {{is("05_01_box", 0)}}, 1, "05_01_az_to03", 145),
    fromThread(61, 61, {{noItem(147)}}, "coins"),
    show(61, 61, {}, 2, "05_02_az_prilavok", 147),
    show(62, 62, {{item(146)}}, 1, "05_01_az_to04", 146),
    noRule(62, 62),
    show(63, 64, {{item(148)}}, 4, "05_04_az_psych", 148),
    noRule(63, 64),
    show(65, 65, {{item(149)}}, 4, "05_04_az_psych", 149),
    noRule(65, 65),
    show(66, 66, {{item(150)}}, 4, "05_04_az_psych"),
    noRule(66, 66),
    show(67, 67, {}, 4, "05_04_az_table"),
    show(68, 68, {}, 4, "05_04_az_psych", 164),
    show(69, 69, {{is("cur_room", 4)}}, 4, "05_04_az_to01"),
    show(69, 69, {{in("cur_room", 8, 11)}}, 8, "05_08_az_mom"),
    show(69, 69, {}, 1, "05_01_az_to08"),
    show(70, 70, {{item(151)}}, 10, "05_10_az_grating", 151),
    noRule(70, 70),
    show(71, 71, {{item(152)}}, 10, "05_10_az_grating", 152),
    noRule(71, 71),
    show(72, 72, {{item(153), item(154)}}, 10, "05_10_az_grating", 154),
    noRule(72, 72),
    show(73, 73, {}, 8, "05_08_az_mom"),
    show(74, 74, {{item(155)}}, 8, "05_08_az_comp", 155),
    noRule(74, 74),
    show(75, 76, {{item(156), item(157), item(158)}}, 8, "05_08_az_mom", 157),
    noRule(75, 76),
    noRule(77, 79),
    show(80, 81, {{is("02_06_dad2", 0)}}, 6, "02_06_az_dad", 159),
    show(80, 81, {{item(160)}}, 9, "02_09_az_door1", 160),
    noRule(80, 81),
    show(82, 82, {}, 2, "04_02_az_director"),
    show(83, 83, {{is("04_03_ladder_clicked", 0)}}, 3, "04_03_az_to08"),
    show(83, 83, {{is("04_03_ladder", 0), item(162)}}, 3, "04_03_az_to08", 162),
    show(83, 83, {{is("04_03_ladder", 1), is("04_08_lamps", 0), item(161)}}, 8, "04_08_az_lamps", 161),
    noRule(83, 83, {{is("04_03_ladder", 1), is("04_08_lamps", 0)}}),
    show(83, 83, {{is("04_08_lamps", 1)}}, 2, "04_02_az_director"),
    noRule(83, 83),
    show(84, 84, {{item(165)}}, 2, "04_02_az_director"),
    noRule(84, 84),
    show(85, 85, {{item(163)}}, 2, "04_02_az_director", 163),
    noRule(85, 85),
    noRule(86, INT_MAX),
};

// Taken from the array itself, so it follows added or removed rows; it has to stand after the
// initialiser, which fixes the array's length.
const std::size_t kHintRuleCount = std::size(kHintRules);

/*
 * Describes as data how the characters answer a click: each click row joins a number range and a
 * pointer state, empty or with an item, to an answer. Small builders fill the rows, named tests
 * narrow them, and charZoneRow finds a zone by its script name. Rows of one list overlap, and the
 * plain catch-alls stand below the special cases, so the order matters and a new special case
 * belongs above its catch-all. The tests are copied into the tables as these are built, so they
 * have to be defined above them.
 */
#include "sc-hdr/tables/CharZones.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using A = CharAnswer;
using Op = FlagTest::Op;

// A row for a click with an empty pointer; the item range is unused and stays 0. Both ends of low
// to high belong to the range, so 3, 3 means exactly 3.
CharClickRow empty(int low, int high, A answer, int comment = 0, FlagTest test = {}) {
  return {low, high, false, 0, 0, std::move(test), answer, comment};
}
CharClickRow talkWith(int low, int high, int itemLow, int itemHigh, FlagTest test = {}) {
  return {low, high, true, itemLow, itemHigh, std::move(test), A::Talk, 0};
}
// The same forms with game variables that must hold their values as well.
CharClickRow emptyIf(int low, int high, std::vector<VarIs> vars, A answer, int comment = 0, FlagTest test = {}) {
  return {low, high, false, 0, 0, std::move(test), answer, comment, std::move(vars)};
}
// Unlike talkWith this takes any answer, so it also serves item clicks that turn, comment or do
// nothing; vars may be empty.
CharClickRow itemIf(int low, int high, int itemLow, int itemHigh, std::vector<VarIs> vars, A answer, int comment = 0,
                    FlagTest test = {}) {
  return {low, high, true, itemLow, itemHigh, std::move(test), answer, comment, std::move(vars)};
}

// The administrator's five pictures, 112 to 116; the director's two sets (139 is not asked).
const std::vector<int> kPictures = {112, 113, 114, 115, 116};
// The 5 is the number of pictures and has to change with the list. With each picture counting 1,
// four found give 4 and comment 1036, all five give 5 and comment 1033.
const FlagTest kFiveBelow{Op::SumBelow, kPictures, 5};
const FlagTest kFiveAll{Op::SumIs, kPictures, 5};
// From 22 to 25 the administrator's comment is 1037 at 0, 1038 at 1 and 1015 for another value.
const FlagTest kItem118Is0{Op::SumIs, {118}, 0};
const FlagTest kItem118Is1{Op::SumIs, {118}, 1};
const FlagTest kSetA{Op::AllOne, {132, 133, 134}, 0};
// The director's row for this set takes items 135 to 140 as one range, so 139 lies in the range
// although the test leaves it out.
const FlagTest kSetB{Op::AllOne, {135, 136, 137, 138, 140}, 0};
// The bride's door: item 160 was collected.
const FlagTest kItem160{Op::SumIs, {160}, 1};
// The father: his step "02_06_dad" and his last scene "02_06_dad2".
const VarIs kDadFirst{"02_06_dad", 0};
const VarIs kDadTalked{"02_06_dad", 1};
const VarIs kDadLastScene{"02_06_dad2", 1};
// At 80 item 159 makes the father talk while "02_06_dad2" is 0; once it is 1, the rows at the head
// of his list answer first.
const VarIs kDadBeforeLast{"02_06_dad2", 0};
// Locations 4 and 5: the generator's two parts, the psychologist's items, the mother's three.
const FlagTest kGeneratorParts{Op::AllOne, {142, 143}, 0};
const FlagTest kItem148Is1{Op::SumIs, {148}, 1};
// At 66 this opens the talk both for item 150 and for an empty pointer; otherwise an empty click
// gets comment 5008.
const FlagTest kHas150{Op::NotZero, {150}, 0};
const FlagTest kMomsThree{Op::AllOne, {156, 157, 158}, 0};
// The director of location 4: the lamps of room 08 lit, the collected item 165.
const VarIs kLampsLit{"04_08_lamps", 1};
// At 84 an empty click talks if this holds and gets comment 4051 if not.
const FlagTest kItem165Is1{Op::SumIs, {165}, 1};

}  // namespace

// The members of a row left out at the end take their defaults, as in zones without idles. The two
// places are equal except for the administrator in 01_02, and rows without a waypoint hold zeros
// there. Example, that administrator with an empty pointer: 2 falls through to the row up to 6 and
// gives comment 1003, 3 gives 1030, and 30 gives 1015 from the row that starts at 7.
const std::vector<CharZoneRow> kCharZones = {
    {"01_02_az_admin.sc",
     "05_admin",
     "01_02_wp_01",
     {75, -30, 0, 0},
     {55.8f, -33.9f, 0, 0},
     {
         empty(1, 1, A::Talk),
         empty(3, 3, A::Comment, 1030),
         talkWith(3, 3, 103, 103),
         empty(4, 4, A::Comment, 1031),
         talkWith(4, 4, 104, 104),
         empty(5, 5, A::Comment, 1032),
         talkWith(5, 5, 101, 101),
         empty(20, 20, A::Talk),
         empty(21, 21, A::Comment, 1036, kFiveBelow),
         empty(21, 21, A::Comment, 1033, kFiveAll),
         empty(21, 21, A::Comment, 1015),
         talkWith(21, 21, 112, 116, kFiveAll),
         empty(22, 25, A::Comment, 1037, kItem118Is0),
         empty(22, 25, A::Comment, 1038, kItem118Is1),
         empty(22, 25, A::Comment, 1015),
         empty(kAnyLow, 6, A::Comment, 1003),
         empty(7, kAnyHigh, A::Comment, 1015),
     }},
    {"01_02_az_director.sc",
     "09_director",
     "01_02_wp_01",
     {-301.7f, -272.5f, 0, -153},
     {-301.7f, -272.5f, 0, -153},
     {
         empty(42, 42, A::Talk),
         empty(43, 43, A::Comment, 1040),
         talkWith(43, 43, 132, 134, kSetA),
         empty(44, 44, A::Comment, 1041),
         talkWith(44, 44, 135, 140, kSetB),
         empty(45, 45, A::Comment, 1042),
     }},
    {"01_06_az_director.sc",
     "09_director",
     "01_06_wp_01",
     {190.2f, 31.5f, 0, -91.7f},
     {190.2f, 31.5f, 0, -91.7f},
     {
         empty(22, 22, A::Talk),
         empty(23, 23, A::Comment, 1021),
         talkWith(23, 23, 117, 117),
         empty(24, kAnyHigh, A::Comment, 1039),
     }},
    {"01_12_az_admin.sc",
     "05_admin",
     nullptr,
     {0, 0, 0, 0},
     {0, 0, 0, 0},
     {
         empty(kAnyLow, kAnyHigh, A::Comment, 1035),
     }},
    {"02_06_az_dad.sc",
     "04_dad",
     "02_06_wp_01",
     {-1110, 593, 0, -179},
     {-1110, 593, 0, -179},
     {
         // After his last scene the father answers nothing at all.
         emptyIf(kAnyLow, kAnyHigh, {kDadLastScene}, A::Nothing),
         itemIf(kAnyLow, kAnyHigh, 0, 0, {kDadLastScene}, A::Nothing),
         emptyIf(kAnyLow, 29, {kDadFirst}, A::Talk),
         itemIf(29, 29, 131, 131, {kDadTalked}, A::Talk),
         itemIf(80, 80, 159, 159, {kDadBeforeLast}, A::Talk),
         empty(29, 29, A::Comment, 2025),
         empty(30, 30, A::Comment, 2026),
         emptyIf(kAnyLow, kAnyHigh, {kDadTalked}, A::Walk),
         itemIf(28, 28, 126, 130, {kDadTalked}, A::Comment, 2013),
         empty(kAnyLow, kAnyHigh, A::Comment, 2012),
     }},
    {"02_09_az_door1.sc",
     "02_bride",
     "02_09_wp_01",
     {-465, 962, 0, 151},
     {-465, 962, 0, 151},
     {
         empty(27, 27, A::Talk),
         empty(28, 29, A::Comment, 2022),
         talkWith(80, 80, 160, 160, kItem160),
         empty(80, 80, A::Comment, 2029, kItem160),
         empty(80, 80, A::Comment, 2028),
     }},
    {"04_01_az_watchman.sc",
     "08_watchman",
     "04_01_wp_01",
     {-34.5f, -342, 0, -17},
     {-34.5f, -342, 0, -17},
     {
         empty(40, 40, A::Talk),
         empty(45, 45, A::Comment, 4048),
         talkWith(45, 45, 141, 141),
         empty(46, kAnyHigh, A::Comment, 4049),
     },
     {{40, 41, 151}, {45, 46, 153}},
     {{"static", -1}, {"staticw", -1}},
     true},
    {"04_02_az_rival.sc",
     "06_rival",
     "04_02_wp_01",
     {-149, -178.6f, 0, 90},
     {-149, -178.6f, 0, 90},
     {
         empty(46, 46, A::Talk),
         empty(48, 48, A::Talk),
         empty(51, 51, A::Talk),
         empty(49, 49, A::Comment, 4005),
         talkWith(49, 49, 144, 144),
         empty(kAnyLow, 50, A::Comment, 4005),
         empty(52, 52, A::Comment, 4050),
     },
     {{46, 47, 151}, {48, 49, 152}, {49, 50, 153}, {50, 51, 154}, {51, 52, 155}},
     {{"static", -1}}},
    {"04_02_az_generator.sc",
     nullptr,
     "04_02_wp_01",
     {-480, -160, 0, 180},
     {-480, -160, 0, 180},
     {
         talkWith(47, 47, 142, 143, kGeneratorParts),
         empty(47, 47, A::Comment, 4011),
     }},
    {"04_02_az_nina.sc",
     nullptr,
     nullptr,
     {0, 0, 0, 0},
     {0, 0, 0, 0},
     {
         empty(kAnyLow, kAnyHigh, A::Comment, 4052),
     }},
    {"05_04_az_psych.sc",
     "07_psych",
     "05_04_wp_01",
     {-50.8f, -17.7f, 0, -94.6f},
     {-50.8f, -17.7f, 0, -94.6f},
     {
         talkWith(63, 63, 148, 148),
         empty(63, 63, A::Comment, 5027, kItem148Is1),
         empty(63, 63, A::Comment, 5008),
         talkWith(65, 65, 149, 149),
         empty(65, 65, A::Comment, 5008),
         talkWith(66, 66, 150, 150, kHas150),
         empty(66, 66, A::Talk, 0, kHas150),
         empty(66, 66, A::Comment, 5008),
         empty(67, 67, A::Comment, 5028),
         talkWith(68, 68, 164, 164),
         empty(68, 68, A::Comment, 5029),
         empty(69, 69, A::Comment, 5030),
         empty(kAnyLow, 68, A::Comment, 5008),
     },
     {{63, 64, 151}, {65, 66, 152}, {66, 67, 153}, {68, 69, 154}},
     {{"static", -1}}},
    {"05_08_az_mom.sc",
     "03_mom",
     "05_08_wp_01",
     {54.4f, 3.6f, 0, -132.8f},
     {54.4f, 3.6f, 0, -132.8f},
     {
         empty(69, 69, A::Talk),
         empty(73, 73, A::Talk),
         empty(74, 74, A::Comment, 5031),
         empty(75, 75, A::Comment, 5032, kMomsThree),
         empty(75, 75, A::Comment, 5015),
         talkWith(75, 75, 156, 158, kMomsThree),
         empty(70, 72, A::Comment, 5015),
         empty(76, kAnyHigh, A::Comment, 5015),
     },
     {{69, 70, 151}, {73, 74, 152}, {75, 76, 153}},
     {{"sstatic", -1}}},
    // The director's zone starts the idles of all the room's persons itself.
    {"04_02_az_director.sc",
     "09_director",
     "04_02_wp_01",
     {-267.4f, -165, 0, 67.7f},
     {-267.4f, -165, 0, 67.7f},
     {
         empty(82, 82, A::Talk),
         emptyIf(83, 83, {kLampsLit}, A::Talk),
         empty(83, 83, A::Comment, 4051),
         talkWith(84, 84, 165, 165),
         talkWith(84, 84, 0, 0, kItem165Is1),
         empty(84, 84, A::Talk, 0, kItem165Is1),
         empty(84, 84, A::Comment, 4051),
         talkWith(85, 85, 163, 163),
         empty(85, kAnyHigh, A::Comment, 4051),
     },
     {{82, 83, 151}, {83, 84, 152}, {84, 85, 153}, {85, 86, 154}}},
};

// At 1 item 119 talks and an empty click gets comment 2004; at 2 the same goes for item 123 and
// comment 2003. At 3 both an empty click and item 124 turn, which needs itemIf, as talkWith can
// only talk.
const std::vector<CharClickRow> kCraneClicks = {
    empty(0, 0, A::Turn),
    talkWith(1, 1, 119, 119),
    empty(1, 1, A::Comment, 2004),
    talkWith(2, 2, 123, 123),
    empty(2, 2, A::Comment, 2003),
    empty(3, 3, A::Turn),
    itemIf(3, 3, 124, 124, {}, A::Turn),
};

const std::vector<CharClickRow> kRavenClicks = {
    empty(0, 0, A::Talk),
    talkWith(1, 1, 120, 120),
    empty(1, 1, A::Comment, 2001),
};

// The base idle stands between the variants, so that played in order no two variants follow each
// other, not even from the end back to the start.
const std::vector<IdlePoint> kAdminIdleAtSix = {{"static", 2}, {"static1", 1}, {"static", 2}, {"static2", 1}};
const std::vector<IdlePoint> kDirectorIdle = {{"sstatic", 2},  {"sstatic1", 1}, {"sstatic", 2},
                                              {"sstatic2", 1}, {"sstatic", 2},  {"sstatic3", 1}};

// Compares the text, so the name must be complete, with its ".sc", and not null. An unknown name
// throws instead of returning an empty row. The reference points into kCharZones, which is built
// at program start, so static initializers of other source files must not call this.
const CharZoneRow& charZoneRow(const char* script) {
  for (const CharZoneRow& r : kCharZones)
    if (std::strcmp(r.script, script) == 0) return r;
  throw std::out_of_range(std::string("no character zone row for ") + script);
}

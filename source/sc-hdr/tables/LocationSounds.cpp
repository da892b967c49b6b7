/*
 * Decides from ordered tables what a place sounds like: which loops start, stop or stay, which
 * entries the older cache is built from, and which ambience track is chosen. Loop rules and
 * ambience rows share one scheme, in which narrow rows stand above the catch-all rows that would
 * otherwise win, so moving a row can change the outcome. roomLoopRuleHolds judges a single row and
 * leaves the walk to its caller, while ambienceFor walks its own table. Nothing here keeps state:
 * place, progress and the variable reader come in from outside.
 */
#include "sc-hdr/tables/LocationSounds.h"

#include <climits>
#include <iterator>

namespace {

// As an upper bound this leaves the range open, since no int progress can exceed it.
constexpr int kAny = INT_MAX;

using R = RoomLoopRule;

// Tells whether a room list admits a room. The tables write only the rooms they need and the
// language fills the rest of the array with zeros, so {} starts with 0 and admits every room,
// while {12} ends after one entry. Room 0 can therefore not be listed.
bool inList(const int* list, int count, int value) {
  if (list[0] == 0) return true;
  // The count guards a list that fills its whole array and so has no terminating zero.
  for (int i = 0; i < count && list[i] != 0; ++i)
    if (list[i] == value) return true;
  return false;
}

}  // namespace

// loc, sound, rooms, progress from, to, variable test, started sound, action, target
const RoomLoopRule kRoomLoopRules[] = {
    {1, 1007, {12}, 7, 7, R::VarEquals, "01_17_base_done", 1, 0, R::Start, 1.f},

    {2, 2017, {1, 2, 3, 4, 28}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Start, 1.f},
    {2, 2017, {}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Stop, 0.f},
    {2, 2020, {5, 7, 8}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Start, 1.f},
    {2, 2020, {}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Stop, 0.f},
    {2, 2019, {9, 10}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Start, 1.f},
    {2, 2019, {}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Stop, 0.f},
    {2, 2018, {6}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Start, 1.f},
    {2, 2018, {}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Stop, 0.f},
    // Started by their own notifies; only their rooms keep them.
    {2, 2005, {11}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Keep, 0.f},
    {2, 2005, {}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Stop, 0.f},
    {2, 2029, {13}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Keep, 0.f},
    {2, 2029, {}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Stop, 0.f},

    {3, 3001, {2, 5}, 12, kAny, R::NoVar, nullptr, 0, 0, R::Start, 0.4f},
    {3, 3001, {}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Stop, 0.f},
    {3, 3008, {4}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Start, 0.4f},
    {3, 3008, {}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Stop, 0.f},

    {5, 5014, {1, 2, 3}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Start, 1.f},
    {5, 5014, {}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Stop, 0.f},
    // The engine rooms stay silent at step 66 until their engine runs.
    {5, 5008, {5}, 66, 66, R::VarDiffers, "05_05_engine_go", 1, 0, R::Stop, 0.f},
    {5, 5008, {5}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Start, 1.f},
    {5, 5008, {6}, 66, 66, R::VarDiffers, "05_06_engine_go", 1, 0, R::Stop, 0.f},
    {5, 5008, {6}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Start, 1.f},
    {5, 5008, {}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Stop, 0.f},
    {5, 5011, {10}, 73, kAny, R::NoVar, nullptr, 0, 0, R::Start, 1.f},
    {5, 5011, {}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Stop, 0.f},
    {5, 5010, {}, 0, kAny, R::NoVar, nullptr, 0, 5011, R::Stop, 0.f},
    {5, 5010, {8, 9, 11}, 73, kAny, R::NoVar, nullptr, 0, 0, R::Start, 1.f},
    {5, 5010, {}, 0, kAny, R::NoVar, nullptr, 0, 0, R::Stop, 0.f},
};
// The count comes from the array, so rows can be added without touching it.
const std::size_t kRoomLoopRuleCount = std::size(kRoomLoopRules);

// Tests one rule, with all its conditions joined by "and". It does not know whether an earlier row
// of the same sound already held, so the caller has to stop at the first match for each sound.
bool roomLoopRuleHolds(const RoomLoopRule& rule, const RoomLoopPlace& place, const int* started) {
  if (rule.loc != place.loc) return false;
  if (!inList(rule.rooms, static_cast<int>(std::size(rule.rooms)), place.room)) return false;
  // Both ends are inclusive: a rule from 7 to 7 holds at progress 7 alone.
  if (place.progress < rule.progressMin || place.progress > rule.progressMax) return false;
  if (rule.varTest != R::NoVar) {
    const bool equal = place.var(rule.var) == rule.varValue;
    // One comparison serves both tests. With VarDiffers and value 1, a variable of 0 gives equal =
    // false, which matches, and the rule goes on; a variable of 1 gives true and the rule fails.
    // At progress 66 in room 5 of location 5 that moves sound 5008 from its Stop row to the Start
    // row below.
    if (equal != (rule.varTest == R::VarEquals)) return false;
  }
  // `started` is read only for rows that name a sound here, and it must then end in 0. The first
  // 5010 row relies on table order: the 5011 rows stand above it, so a start of 5011 is already
  // listed when 5010 is judged.
  if (rule.afterStarted != 0) {
    bool found = false;
    for (const int* s = started; *s != 0; ++s) found = found || *s == rule.afterStarted;
    if (!found) return false;
  }
  return true;
}

// The counts are kept by hand. A location without a case gets 0, so it has no effects of its own
// until one is added.
int locationEffectCount(int location) {
  switch (location) {
    case 1: return 19;
    case 2: return 33;
    case 3: return 15;
    case 4: return 10;
    case 5: return 16;
    default: return 0;
  }
}

using O = OldCacheRow;

// loc, first, last, builder, room, variable, value, play, speed, object
const OldCacheRow kOldCacheRows[] = {
    {0, 1001, 1001, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {0, 1004, 1004, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {0, 1008, 1008, O::Plain, -1, -1, 0, 0, 1.f, nullptr},

    {2, 2001, 2003, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {2, 2005, 2005, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {2, 2008, 2014, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {2, 2201, 2202, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {2, 2203, 2203, O::RoomIf, 4, 32, 11, 0, 0.5f, nullptr},
    {2, 2204, 2209, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {2, 2210, 2210, O::Room, 3, -1, 0, 0, 0.5f, nullptr},
    {2, 2211, 2211, O::Plain, -1, -1, 0, 0, 1.f, nullptr},

    {3, 3001, 3001, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {3, 3003, 3004, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {3, 3006, 3011, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {3, 3019, 3019, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {3, 3201, 3205, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {3, 3206, 3206, O::Room, 2, -1, 0, 0, 1.f, nullptr},
    {3, 3207, 3207, O::Room, 3, -1, 0, 0, 1.f, nullptr},
    {3, 3208, 3208, O::RoomIf, 1, 301, 4, 1, 1.f, nullptr},
    {3, 3209, 3209, O::Plain, -1, -1, 0, 0, 1.f, nullptr},

    {4, 4001, 4002, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {4, 4007, 4007, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {4, 4201, 4208, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {4, 4209, 4209, O::Object, -1, -1, 4209, 0, 1.f, "04_05_az_fire"},
    {4, 4210, 4210, O::RoomIf, 5, 416, 16, 1, 1.f, nullptr},
    {4, 4211, 4211, O::Room, 2, -1, 0, 0, 1.f, nullptr},
    {4, 4212, 4212, O::Room, 4, -1, 0, 0, 1.f, nullptr},

    {5, 5001, 5004, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {5, 5008, 5010, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {5, 5201, 5206, O::Plain, -1, -1, 0, 0, 1.f, nullptr},

    {6, 6001, 6001, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {6, 6003, 6003, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {6, 6004, 6004, O::RoomIf, 3, 601, 50, 0, 1.f, nullptr},
    {6, 6005, 6010, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {6, 6131, 6131, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {6, 6013, 6013, O::RoomIf, 3, 601, 60, 1, 1.f, nullptr},
    {6, 6014, 6016, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {6, 6201, 6205, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {6, 6206, 6206, O::RoomIf, 2, 601, 13, 0, 1.f, nullptr},
    {6, 6207, 6208, O::Plain, -1, -1, 0, 0, 1.f, nullptr},
    {6, 6209, 6209, O::RoomIf, 4, 601, 50044, 1, 1.f, nullptr},
};
// This counts rows, not sounds: the row 2001 to 2003 is one row but stands for three entries.
const std::size_t kOldCacheRowCount = std::size(kOldCacheRows);

// progress from, to, loc, rooms, variable, value, id
const AmbienceRow kAmbienceRows[] = {
    {0, 1, 0, {2, 3, 5}, nullptr, 0, 1001},
    {0, 1, 0, {}, nullptr, 0, 1003},
    {2, 9, 0, {12, 13, 14, 15, 16, 17}, nullptr, 0, 1004},
    {2, 9, 0, {}, nullptr, 0, 1003},
    {10, 11, 0, {}, nullptr, 0, 1006},
    {12, 19, 0, {}, "03_01_az_mirror_keys", 0, 1009},
    {12, 19, 0, {}, nullptr, 0, 1010},
    {20, 21, 0, {}, nullptr, 0, 1003},
    {22, 23, 0, {}, nullptr, 0, 1005},
    {24, 24, 1, {}, nullptr, 0, 1004},
    {24, 24, 0, {}, nullptr, 0, 0},
    {25, 31, 2, {1, 2, 3, 4}, nullptr, 0, 1003},
    {25, 31, 2, {5, 7, 8}, nullptr, 0, 1004},
    {25, 31, 2, {}, nullptr, 0, 1005},
    {25, 31, -2, {}, nullptr, 0, 0},
    {80, 81, 2, {1, 2, 3, 4}, nullptr, 0, 1003},
    {80, 81, 2, {5, 7, 8}, nullptr, 0, 1004},
    {80, 81, 2, {}, nullptr, 0, 1005},
    {80, 81, -2, {}, nullptr, 0, 0},
    {32, 41, 4, {10}, nullptr, 0, 1008},
    {32, 41, 4, {}, nullptr, 0, 1004},
    {32, 41, -4, {}, nullptr, 0, 0},
    {45, 52, 4, {10}, nullptr, 0, 1008},
    {45, 52, 4, {}, nullptr, 0, 1004},
    {45, 52, -4, {}, nullptr, 0, 0},
    {42, 44, 4, {}, nullptr, 0, 1004},
    {42, 44, 0, {}, nullptr, 0, 1003},
    {53, 79, 0, {}, nullptr, 0, 1002},
    {82, kAny, -4, {}, nullptr, 0, 1004},
    {82, kAny, 4, {3, 7, 8}, nullptr, 0, 1005},
    {82, kAny, 4, {28}, nullptr, 0, 1004},
    {82, kAny, 4, {25}, nullptr, 0, 1006},
    {82, kAny, 4, {}, nullptr, 0, 1002},
};
const std::size_t kAmbienceRowCount = std::size(kAmbienceRows);

// Returns the id of the first row that passes every test. At progress 90 in location 4, room 7
// skips the -4 row and gets 1005 from the {3, 7, 8} row, while room 1 falls through to the last
// row and gets 1002.
int ambienceFor(int progress, int loc, int room, int (*var)(const char* name)) {
  for (const AmbienceRow& row : kAmbienceRows) {
    if (progress < row.progressMin || progress > row.progressMax) continue;
    // A row with location 0 passes both this test and the next, so it fits everywhere.
    if (row.loc > 0 && loc != row.loc) continue;
    if (row.loc < 0 && loc == -row.loc) continue;
    if (!inList(row.rooms, static_cast<int>(std::size(row.rooms)), room)) continue;
    // The reader is called only for rows that name a variable. From progress 12 to 19 a value of 0
    // gives 1009, and any other value falls to the next row and gives 1010.
    if (row.var && var(row.var) != row.varValue) continue;
    return row.id;
  }
  // The ranges cover every progress from 0 up, each closing with rows that take the remaining
  // places, so only a negative progress gets here. Some rows also give 0 themselves, as at
  // progress 24 outside location 1.
  return 0;
}

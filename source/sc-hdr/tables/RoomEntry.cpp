/*
 * Answers what a room needs on entry: whether the hero is seen, which entry row places him, which
 * light set applies and which backdrops a dialog room has. The functions at the end scan constant
 * tables from the top, while the notify, hidden-object and light-set tables are only published for
 * other code to walk. Some tables refer to others by position: a light row holds an index into
 * kLightSets and a dialog room one into kDialogBackdrops. Game state comes in only through the
 * `read` callback, which VarTest::holds calls with a variable's name.
 */
#include "sc-hdr/tables/RoomEntry.h"
#include "sc-hdr/Notify.h"

#include <iterator>

// Tests one game variable against a constant. A test without a variable holds at once and never
// calls `read`, which is how kAlways and the unused conditions of a light row pass.
bool VarTest::holds(const std::function<int(const std::string&)>& read) const {
  if (!var) return true;
  const int v = read(var);
  switch (op) {
    case Eq:
      return v == value;
    case Ne:
      return v != value;
    case Ge:
      return v >= value;
    case Lt:
      return v < value;
  }
  // Reached only when `op` is none of the four cases; such a test counts as not met.
  return false;
}

namespace {
// Each row gives a location, single rooms without the hero, and the room from which on he is
// hidden everywhere. The rooms left over, such as 1, 2, 6, 9, 12 and 13 in location 1, are just
// those that have rows in kHeroEntryRows, so a change here usually needs one there.
const HeroHiddenRooms kHeroHiddenRoomRows[] = {
    {1, {3, 4, 5, 7, 8, 10, 11, 14, 15}, 16}, {2, {2, 3, 4, 7, 8}, 10}, {3, {3, 4}, 5}, {4, {4, 5, 6, 7}, 8},
    {5, {2, 3, 5, 6, 7, 9, 10}, 11},
};
}  // namespace

const Rows<HeroHiddenRooms> kHeroHiddenRooms{kHeroHiddenRoomRows};

namespace {
// The braces hold the previous rooms a row serves, and empty braces make it the room's fallback.
// Each room in the table has exactly one fallback. For "01_02", coming from 27 picks the {24, 27}
// row, while coming from 6, which no row lists, picks the fallback at 220, -600.
constexpr HeroEntry kHeroEntryRows[] = {
    {"01_01", {2}, -69, 195, 0, -90},
    {"01_01", {}, 53, -823, 0, 90},
    {"01_02", {1}, -70, 290, 0, -90},
    {"01_02", {3}, 100, 200, 0, 0},
    {"01_02", {4}, 125, -440, 0, 0},
    {"01_02", {5}, 200, -275, 0, 45},
    {"01_02", {12}, 235, -280, 0, 180},
    {"01_02", {24, 27}, -301.7f, -272.5f, 0, -153},
    {"01_02", {30, 31}, 75, -30, 0, 0},
    {"01_02", {}, 220, -600, 0, 180},
    {"01_06", {2}, 240, 110, 0, -90},
    {"01_06", {9}, 300, -115, 0, 90},
    {"01_06", {7}, 400, -105, 0, -90},
    {"01_06", {8}, -500, 15, 0, 90},
    {"01_06", {}, 190, 15, 0, -90},
    {"01_09", {10}, 0, -25, 0, 45},
    {"01_09", {11}, 160, -360, 0, 0},
    {"01_09", {}, -155, -65, 0, 0},
    {"01_12", {13}, 140, 35, 0, 180},
    {"01_12", {2, 30, 31}, -324, 0, 0, 0},
    {"01_12", {14}, 47, -166, 0, 0},
    {"01_12", {17}, -220, 50, 0, 90},
    {"01_12", {}, -220, -190, 0, 90},
    {"01_13", {12}, 215, 35, 0, 0},
    {"01_13", {15}, 345, 200, 0, 135},
    {"01_13", {16}, 475, 440, 0, 60},
    {"01_13", {}, 0, 0, 0, 0},
    {"02_01", {2}, 40, -815, -151, 0},
    {"02_01", {3}, -105, -569, -92, 180},
    {"02_01", {4}, -80, -220, 0, 135},
    {"02_01", {5}, 0, 220, 76, -90},
    {"02_01", {11, 13}, 685, -125, 0, 90},
    {"02_01", {12}, -200, 985, 194, -90},
    {"02_01", {28}, -90, -920, -167, 180},
    {"02_01", {31}, 110, 980, 182, 180},
    {"02_01", {}, 285, -1400, -173, 90},
    {"02_05", {1}, 365, 0, 0, 180},
    {"02_05", {7}, -155, 223, 0, 135},
    {"02_05", {8}, 325, 275, 0, 55},
    {"02_05", {}, -305, -235, 0, -90},
    {"02_06", {5}, -725, 540, 0, 180},
    {"02_06", {}, -1110, 593, 0, -179},
    {"02_09", {5}, -300, 665, 0, 90},
    {"02_09", {10}, -345, 710, 0, 180},
    {"02_09", {14}, -380, 975, 0, 180},
    {"02_09", {}, -450, 975, 0, 180},
    {"03_01", {2}, -530, 3135, -194.8f, 90},
    {"03_01", {3}, -360, 3240, -194.8f, -75},
    {"03_01", {7}, -120, 3655, -194.8f, 0},
    {"03_01", {}, 25, 3645, -185, 180},
    {"03_02", {1}, -620, -700, 0, -90},
    {"03_02", {4}, -620, -980, 0, -10},
    {"03_02", {5}, -400, -1440, 0, -30},
    {"03_02", {6}, -668, -1218, 5, -34.3f},
    {"03_02", {}, 0, 0, 0, 0},
    {"04_01", {2}, 175, -450, 19, 180},
    {"04_01", {}, -100, -420, 0, 0},
    {"04_02", {1}, -525, -13, 0, 0},
    {"04_02", {3}, 280, 175, 0, -90},
    {"04_02", {4}, -495, 185, 0, 135},
    {"04_02", {5}, -340, 0, 0, 45},
    {"04_02", {6}, 365, 155, 0, 0},
    {"04_02", {9}, -480, -160, 0, 180},
    {"04_02", {10}, -90, -375, 0, -60},
    {"04_02", {}, 40, -100, 0, 90},
    {"04_03", {2}, 280, 420, 0, 90},
    {"04_03", {7}, 750, 510, 0, -90},
    {"04_03", {8}, 945, 885, 0, 0},
    {"04_03", {}, 0, 0, 0, 0},
    {"05_01", {2}, 20, 540, 10.5f, 0},
    {"05_01", {3}, -115, 1260, 10.5f, 30},
    {"05_01", {4}, -20, 160, 10.5f, 180},
    {"05_01", {}, -170, 1750, 10.5f, -90},
    {"05_04", {1, 15}, 30, 200, 0, -90},
    {"05_04", {5}, -305, 155, 0, 180},
    {"05_04", {6}, -245, 225, 0, 90},
    {"05_04", {7}, -125, 225, 0, 90},
    {"05_04", {13}, 180, 230, 0, 90},
    {"05_04", {}, -150, -100, 0, -90},
    {"05_08", {1}, 675, 100, 0, 180},
    {"05_08", {9}, -20, 150, 0, 15},
    {"05_08", {10}, 255, -100, 0, -15},
    {"05_08", {11}, -140, 20, 0, -75},
    {"05_08", {}, -165, -35, 0, -90},
};
}  // namespace

const Rows<HeroEntry> kHeroEntries{kHeroEntryRows};

namespace {
// Has no variable to test, so holds() is true whatever the game state.
constexpr VarTest kAlways{};

// A room may have several rows, so a reader must not stop at the first. The two rows of "01_12"
// exclude each other: at game_progress 6 the admin gets 100, at any other value 99. The receiver
// need not belong to the room itself: "01_24" addresses "01_02_az_director" and "01_26" addresses
// "01_06_az_director".
constexpr RoomNotify kRoomNotifyRows[] = {
    {"01_02", notify::kTutorial, 152, true, kAlways},
    {"01_02", "01_02_az_admin", 99, false, kAlways},
    {"01_02", "01_02_az_director", 99, false, kAlways},
    {"01_03", "01_03_death", 100, false, kAlways},
    {"01_03", notify::kTutorial, 152, true, kAlways},
    {"01_05", notify::kTutorial, 152, true, kAlways},
    {"01_06", "01_06_az_director", 99, false, kAlways},
    {"01_10", "01_10_shadow", 100, false, kAlways},
    {"01_12", "01_12_az_admin", 100, false, {"game_progress", VarTest::Eq, 6}},
    {"01_12", "01_12_az_admin", 99, false, {"game_progress", VarTest::Ne, 6}},
    {"01_20", "01_20_bk", 100, false, kAlways},
    {"01_24", "01_02_az_director", 98, false, kAlways},
    {"01_25", "01_25_base", 99, false, kAlways},
    {"01_26", "01_06_az_director", 98, false, kAlways},
    {"02_01", "02_01_az_crane", 100, false, kAlways},
    {"02_03", "02_03_fleaf", 100, false, kAlways},
    {"02_05", "02_05_ipkiscmt", 100, false, kAlways},
    {"02_29", "02_29_bk", 100, false, kAlways},
    {"03_01", "03_01_az_mirror", 100, false, kAlways},
    {"03_02", "03_02_az_watches", 100, false, kAlways},
    {"03_07", "03_07_base", 151, false, kAlways},
    {"04_02", "04_02_az_director", 101, false, kAlways},
    {"04_31", "04_31_bk", 100, false, kAlways},
    {"05_20", "05_20_bk", 100, false, kAlways},
};
}  // namespace

const Rows<RoomNotify> kRoomNotifies{kRoomNotifyRows};

namespace {
const HiddenOnEntry kHiddenOnEntryRows[] = {{1, "09_director"}};
}  // namespace

const Rows<HiddenOnEntry> kHiddenOnEntry{kHiddenOnEntryRows};

// In the order they are hidden; the indices are the sets' numbers in kRoomLights.
namespace {
// Add new sets at the end: a row put in the middle shifts the later indices, and kRoomLightsRows
// would then pick the wrong lights without any build error. The first number is the location, and
// it agrees with the location of each light row that uses the set.
const LightSet kLightSetRows[] = {
    {1, {"01_01_Spot01", "01_01_Spot02", "01_01_Direct01"}},                                    // 0
    {1, {"01_02_Spot01", "01_02_Spot02", "01_02_Direct01"}},                                    // 1
    {1, {"01_06_Spot01", "01_06_Spot02", "01_06_Direct01"}},                                    // 2
    {1, {"01_09_Spot01", "01_09_Spot02", "01_09_Direct01"}},                                    // 3
    {1, {"01_12_Spot01", "01_12_Spot02", "01_12_Direct01"}},                                    // 4
    {1, {"01_13_Spot01", "01_13_Spot02", "01_13_Direct01", "01_13_Direct02"}},                  // 5
    {1, {"01_25_Omni01", "01_25_Spot01"}},                                                      // 6
    {2, {"02_01_Spot01", "02_01_Spot02", "02_01_Direct01"}},                                    // 7
    {2, {"02_05_Direct01", "02_05_Spot01", "02_05_Spot02"}},                                    // 8
    {2, {"02_06_Direct01", "02_06_Direct02", "02_06_Spot01", "02_06_Spot02"}},                  // 9
    {2, {"02_09_Direct01", "02_09_Direct02", "02_09_Spot01", "02_09_Spot02"}},                  // 10
    {3, {"03_01_Direct01", "03_01_Direct02", "03_01_Spot01", "03_01_Spot02"}},                  // 11
    {3, {"03_02_Spot01", "03_02_Spot02", "03_02_Spot03", "03_02_Direct02"}},                    // 12
    {3, {"03_08_Direct01", "03_08_Spot01", "03_08_Spot02", "03_08_Spot03"}},                    // 13
    {4, {"04_01_Direct01", "04_01_Direct02", "04_01_Spot01", "04_01_Spot02"}},                  // 14
    {4, {"04_02_Direct01", "04_02_Direct02", "04_02_Spot01"}},                                  // 15
    {4, {"04_02_Direct01_L", "04_02_Direct02_L", "04_02_Spot01_L", "04_02_Spot02_L"}},          // 16
    {4, {"04_03_Spot01", "04_03_Direct01", "04_03_Direct02"}},                                  // 17
    {4, {"04_03_Direct01_L", "04_03_Direct02_L", "04_03_Spot01_L", "04_03_Spot02_L"}},          // 18
    {4, {"04_25_Fin_Direct01", "04_25_Fin_Direct02", "04_25_Fin_Spot01", "04_25_Fin_Spot02"}},  // 19
    {5, {"05_01_Direct01", "05_01_Direct02", "05_01_Spot01", "05_01_Spot02"}},                  // 20
    {5, {"05_04_Direct01", "05_04_Direct02", "05_04_Spot01", "05_04_Spot02"}},                  // 21
    {5, {"05_08_Direct01", "05_08_Direct02", "05_08_Spot01", "05_08_Spot02"}},                  // 22
};
}  // namespace

const Rows<LightSet> kLightSets{kLightSetRows};

namespace {
// This test and kEarlyGame split the game at 48 with no gap or overlap: progress 47 is early and
// 48 is late. Change both limits together, or some values would match neither row or both.
constexpr VarTest kLateGame{"game_progress", VarTest::Ge, 48};
constexpr VarTest kEarlyGame{"game_progress", VarTest::Lt, 48};
// Any value but 0 counts as on, so this and kLampsOff cover every value between them.
constexpr VarTest kLampsOn{"04_08_lamps", VarTest::Ne, 0};
constexpr VarTest kLampsOff{"04_08_lamps", VarTest::Eq, 0};
// Cameras 0 to 5 pass this test and 6 passes kFinalCamera; from 7 on neither holds, which leaves
// the room without a set.
constexpr VarTest kFarCameras{"cur_cam", VarTest::Lt, 6};
constexpr VarTest kFinalCamera{"cur_cam", VarTest::Eq, 6};

// Each row has a location, the rooms it serves, up to two conditions that must both hold, and an
// index into kLightSets. Rooms can share lights: rooms 24, 27, 30 and 31 of location 1 use the set
// of room 2. The conditions of rows for the same room exclude each other, so their order does not
// matter now; an overlapping row would make it matter, since the first match wins.
const RoomLights kRoomLightsRows[] = {
    {1, {1}, {}, 0},
    {1, {2, 24, 27, 30, 31}, {}, 1},
    {1, {6, 26, 28}, {}, 2},
    {1, {9}, {}, 3},
    {1, {12}, {}, 4},
    {1, {13}, {}, 5},
    {1, {25}, {}, 6},
    {2, {1, 28, 31}, {}, 7},
    {2, {5}, {}, 8},
    {2, {6, 27, 30}, {}, 9},
    {2, {9, 26}, {}, 10},
    {3, {1}, {}, 11},
    {3, {2}, {}, 12},
    {3, {8}, {}, 13},
    {4, {1, 30}, {}, 14},
    {4, {2, 10, 27, 28, 29}, {kLateGame}, 16},
    {4, {2, 10, 27, 28, 29}, {kEarlyGame}, 15},
    {4, {3}, {kLampsOn}, 18},
    {4, {3}, {kLampsOff}, 17},
    // Room 25 is lit like room 3 from its far cameras, by its own lights from camera 6,
    // and not at all beyond.
    {4, {25}, {kFarCameras, kLampsOn}, 18},
    {4, {25}, {kFarCameras, kLampsOff}, 17},
    {4, {25}, {kFinalCamera}, 19},
    {5, {1, 15}, {}, 20},
    {5, {4, 16}, {}, 21},
    {5, {8, 17}, {}, 22},
};
}  // namespace

const Rows<RoomLights> kRoomLights{kRoomLightsRows};

// Each entry first names all its objects, then pairs a number with the backdrop and light that
// belong to it; a name used in a pair must also stand in the first list. Look the numbers up
// rather than using them as positions: entry 3 has them in the order 1, 2, 4, 3, 5, 6. Entries 1
// and 2 use 0 as a number, so 0 can't mark the end of the pairs. The light may be null, as for
// "bk3" and "domofon".
const DialogBackdrops kDialogBackdrops[] = {
    // 0: the dialog rooms with two backdrops, each in two shades.
    {{"rectdlg1", "svet1", "rectdlg1b", "svet1b", "rectdlg2", "svet2", "rectdlg2b", "svet2b"},
     {{1, "rectdlg1b", "svet1b"}, {2, "rectdlg1", "svet1"}, {3, "rectdlg2b", "svet2b"}, {4, "rectdlg2", "svet2"}}},
    // 1: location 1, room 30.
    {{"rectdlg1", "svet1", "rectdlg2", "svet2"}, {{1, "rectdlg2", "svet2"}, {0, "rectdlg1", "svet1"}}},
    // 2: location 1, room 31.
    {{"rectdlg1", "svet1", "rectdlg2", "svet2", "rectbkfoto", "foto_svet"},
     {{1, "rectdlg2", "svet2"}, {2, "rectdlg1", "svet1"}, {0, "rectbkfoto", "foto_svet"}}},
    // 3: location 4, room 25.
    {{"bk1", "svet1", "bk1bl", "svet1bl", "bk1br", "svet1br", "bk2", "svet2", "bk3"},
     {{1, "bk1bl", "svet1bl"},
      {2, "bk1", "svet1"},
      {4, "bk1", "svet1"},
      {3, "bk1br", "svet1br"},
      {5, "bk2", "svet2"},
      {6, "bk3", nullptr}}},
    // 4: location 4, room 27.
    {{"rectdlg1", "svet1", "rectdlg1b", "svet1b"}, {{1, "rectdlg1", "svet1"}, {2, "rectdlg1b", "svet1b"}}},
    // 5: location 4, room 28.
    {{"rectdlg1", "svet1", "rectdlg1b", "svet1b", "rectdlg2", "svet2", "rectdlg2b", "svet2b", "rectdlg3", "svet3",
      "rectdlg3b", "svet3b"},
     {{1, "rectdlg1", "svet1"},
      {2, "rectdlg2", "svet2"},
      {3, "rectdlg2b", "svet2b"},
      {4, "rectdlg1b", "svet1b"},
      {5, "rectdlg3", "svet3"},
      {6, "rectdlg3b", "svet3b"}}},
    // 6: location 4, room 30.
    {{"rectdlg1", "svet1", "rectdlg1b", "svet1b", "rectdlg2", "svet2", "rectdlg2b", "svet2b", "rectdlg3", "svet3"},
     {
         {1, "rectdlg1b", "svet1b"},
         {2, "rectdlg1", "svet1"},
         {3, "rectdlg2b", "svet2b"},
         {4, "rectdlg2", "svet2"},
         {5, "rectdlg3", "svet3"},
     }},
    // 7: location 5, room 15, with its door phone.
    {{"rectdlg1", "svet1", "domofon"}, {{1, "rectdlg1", "svet1"}, {2, "domofon", nullptr}}},
};

namespace {
// The second value is a position in kDialogBackdrops, 0 to 7, and is used as an index without a
// check. Seven rooms share entry 0; the others have one each.
constexpr DialogRoom kDialogRoomRows[] = {
    {"01_24", 0}, {"01_26", 0}, {"02_26", 0}, {"02_27", 0}, {"04_29", 0}, {"05_16", 0}, {"05_17", 0},
    {"01_30", 1}, {"01_31", 2}, {"04_25", 3}, {"04_27", 4}, {"04_28", 5}, {"04_30", 6}, {"05_15", 7},
};
}  // namespace

const Rows<DialogRoom> kDialogRooms{kDialogRoomRows};

namespace {

// Searches a list that ends at its first 0 or, when full, at its last element. The size is deduced
// from the array, so the same code serves lists of different lengths. In a list {24, 27} padded
// with zeros, 27 is found and 30 is not.
template <std::size_t N>
bool listed(const int (&list)[N], int value) {
  for (int v : list) {
    // This test has to come before the comparison: otherwise a search for 0 would match the
    // padding. As it stands, 0 is never found.
    if (v == 0) return false;
    if (v == value) return true;
  }
  return false;
}

}  // namespace

// Returns 0 when the room is listed or not below the location's fromRoom, and 1 otherwise; the
// conditional applies to the whole `||`. In location 3, room 2 gives 1, room 4 gives 0 by the list
// and room 9 gives 0 because it is not below 5.
int heroVisibleIn(int loc, int room) {
  for (const HeroHiddenRooms& r : kHeroHiddenRooms)
    if (r.loc == loc) return listed(r.rooms, room) || room >= r.fromRoom ? 0 : 1;
  // A location without a row hides him nowhere.
  return 1;
}

// A row that lists `prev` wins at once, while a fallback is only remembered and the scan goes on,
// so a fallback may stand anywhere among its room's rows. If two rows of a room listed the same
// previous room, the upper one would win. A `prev` of 0 can't match a list and so gets the
// fallback.
HeroEntry heroEntryFor(int loc, int room, int prev) {
  const HeroEntry* other = nullptr;
  for (const HeroEntry& e : kHeroEntries) {
    if (e.loc != loc || e.room != room) continue;
    if (e.prev[0] == 0) {
      if (!other) other = &e;
    } else if (listed(e.prev, prev)) {
      return e;
    }
  }
  if (other) return *other;
  // A room without rows still gets a usable entry under its own key, with all numbers 0, so the
  // caller has no failure to handle.
  return HeroEntry{RoomKey(loc, room), {}, 0, 0, 0, 0};
}

// Returns the index of the first fitting row's set. The && chain checks location and room first,
// so variables are read only for rows of this room. For location 4, room 25, with cur_cam 3 and
// lamps at 1 the result is 18; with cur_cam 6 both far-camera rows fail and the result is 19.
int roomLightSet(int loc, int room, const std::function<int(const std::string&)>& read) {
  for (const RoomLights& r : kRoomLights)
    if (r.loc == loc && listed(r.rooms, room) && r.when[0].holds(read) && r.when[1].holds(read)) return r.set;
  // No set fits, as for room 25 of location 4 at cur_cam 7; check for -1 before using the result
  // as an index.
  return -1;
}

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed. Rooms that share an entry get the same pointer.
const DialogBackdrops* dialogBackdropsOf(int loc, int room) {
  for (const DialogRoom& r : kDialogRooms)
    if (r.loc == loc && r.room == room) return &kDialogBackdrops[r.backdrops];
  // Not a dialog room in the table; callers have to test for null.
  return nullptr;
}

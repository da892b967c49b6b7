/*
 * Holds the room and dialog tables of the game interface and finds a row by location and room.
 * Each lookup walks its table from the start and returns the address of the first matching row, or
 * null when there is none. The address stays valid for the whole run, because the rows are static
 * arrays. Other files reach those arrays through the Rows values, which store just a pointer and a
 * count.
 */
#include "sc-hdr/tables/RoomTables.h"

namespace {
constexpr MiniGameRoom kMiniGameRoomRows[] = {
    {"01_17", 1, "01_17_base", 301},  {"01_18", 4, "01_18_base", 301},   {"01_19", 6, "01_19_rectbk", 401},
    {"01_21", 5, "01_21_base", 301},  {"02_11", 7, "02_11_rectbk", 301}, {"02_12", 9, "02_12_rectbk", 501},
    {"02_13", 8, "02_13_base", 301},  {"02_14", 15, "02_14_base", 301},  {"03_06", 2, "03_06_base", 301},
    {"03_07", 3, "03_07_base", 301},  {"04_09", 10, "04_09_base", 301},  {"04_10", 11, "04_10_base", 301},
    {"05_12", 12, "05_12_base", 301}, {"05_13", 13, "05_13_base", 301},  {"05_14", 14, "05_14_base", 301},
};
}  // namespace

// The count comes from the array's bound, so a row added above needs no other change here.
const Rows<MiniGameRoom> kMiniGameRooms{kMiniGameRoomRows};

namespace {
// Only "04_25" uses both special values: the button is offered there at cameras up to 4, and
// toRoom 0 makes no camera move.
constexpr BackRoomRow kBackRoomTable[] = {
    {"01_03", 2, 0}, {"01_04", 2, 0},  {"01_05", 2, 0},  {"01_07", 6, 0},  {"01_08", 6, 0}, {"01_10", 9, 0},
    {"01_11", 9, 0}, {"01_14", 12, 0}, {"01_15", 13, 0}, {"01_16", 13, 0}, {"02_02", 1, 0}, {"02_03", 1, 0},
    {"02_04", 1, 0}, {"02_07", 5, 0},  {"02_08", 5, 0},  {"02_10", 9, 0},  {"03_03", 1, 0}, {"03_04", 2, 0},
    {"03_05", 2, 0}, {"04_04", 2, 0},  {"04_05", 2, 0},  {"04_06", 2, 0},  {"04_07", 3, 0}, {"04_08", 3, 0},
    {"04_25", 0, 4}, {"05_02", 1, 0},  {"05_03", 1, 0},  {"05_05", 4, 0},  {"05_06", 4, 0}, {"05_07", 4, 0},
    {"05_09", 8, 0}, {"05_10", 8, 0},  {"05_11", 8, 0},
};
}  // namespace

const Rows<BackRoomRow> kBackRoomRows{kBackRoomTable};

namespace {
const int kSkipDialogIdRows[] = {
    1001, 1002, 1004, 1005, 1010, 1011, 1016, 1020, 1022, 1023, 1024, 1051, 2009, 2011, 2014, 2015, 2019, 3001, 3002,
    3004, 3005, 4001, 4003, 4004, 4007, 4008, 4010, 4024, 5001, 5004, 5009, 5010, 5012, 5013, 5014, 5016, 5017, 5018,
};
}  // namespace

const Rows<int> kSkipDialogIds{kSkipDialogIdRows};

const MiniGameRoom* findMiniGameRoom(int loc, int room) {
  for (const MiniGameRoom& r : kMiniGameRooms)
    if (r.loc == loc && r.room == room) return &r;
  return nullptr;
}

const BackRoomRow* findBackRoomRow(int loc, int room) {
  for (const BackRoomRow& r : kBackRoomRows)
    if (r.loc == loc && r.room == room) return &r;
  return nullptr;
}

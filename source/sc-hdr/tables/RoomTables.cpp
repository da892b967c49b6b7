#include "sc-hdr/tables/RoomTables.h"

namespace {
const MiniGameRoom kMiniGameRoomRows[] = {
    {1, 17, 1, "01_17_base", 301},  {1, 18, 4, "01_18_base", 301},   {1, 19, 6, "01_19_rectbk", 401},
    {1, 21, 5, "01_21_base", 301},  {2, 11, 7, "02_11_rectbk", 301}, {2, 12, 9, "02_12_rectbk", 501},
    {2, 13, 8, "02_13_base", 301},  {2, 14, 15, "02_14_base", 301},  {3, 6, 2, "03_06_base", 301},
    {3, 7, 3, "03_07_base", 301},   {4, 9, 10, "04_09_base", 301},   {4, 10, 11, "04_10_base", 301},
    {5, 12, 12, "05_12_base", 301}, {5, 13, 13, "05_13_base", 301},  {5, 14, 14, "05_14_base", 301},
};
}  // namespace

const Rows<MiniGameRoom> kMiniGameRooms{kMiniGameRoomRows};

namespace {
const BackRoomRow kBackRoomTable[] = {
    {1, 3, 2, 0},   {1, 4, 2, 0},   {1, 5, 2, 0},   {1, 7, 6, 0},  {1, 8, 6, 0},  {1, 10, 9, 0}, {1, 11, 9, 0},
    {1, 14, 12, 0}, {1, 15, 13, 0}, {1, 16, 13, 0}, {2, 2, 1, 0},  {2, 3, 1, 0},  {2, 4, 1, 0},  {2, 7, 5, 0},
    {2, 8, 5, 0},   {2, 10, 9, 0},  {3, 3, 1, 0},   {3, 4, 2, 0},  {3, 5, 2, 0},  {4, 4, 2, 0},  {4, 5, 2, 0},
    {4, 6, 2, 0},   {4, 7, 3, 0},   {4, 8, 3, 0},   {4, 25, 0, 4}, {5, 2, 1, 0},  {5, 3, 1, 0},  {5, 5, 4, 0},
    {5, 6, 4, 0},   {5, 7, 4, 0},   {5, 9, 8, 0},   {5, 10, 8, 0}, {5, 11, 8, 0},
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

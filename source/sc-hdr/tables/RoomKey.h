// The key of a room-keyed row: a room named as the game folder names it, "LL_RR" (location
// LL, room RR: "03_05" is room 5 of location 3), so that a search for a room's name finds
// every row about it. A row type derives from RoomKey and a row begins with the name:
// {"03_05", ...}. The tables of such rows are constexpr, so the name is read as the code
// compiles and a malformed one (not two digits, '_', two digits) stops the build. The key
// reads as `loc` and `room`.
#pragma once

struct RoomKey {
  int loc;
  int room;

  constexpr RoomKey(const char (&name)[6]) : loc(number(name, 0)), room(number(name, 3)) {}
  // A place the game is at, as numbers ("cur_loc", "cur_room").
  constexpr explicit RoomKey(int location, int roomNumber) : loc(location), room(roomNumber) {}

 private:
  static constexpr int digit(char c) { return c >= '0' && c <= '9' ? c - '0' : throw "a room is named LL_RR"; }
  static constexpr int number(const char (&name)[6], int at) {
    return name[2] == '_' ? digit(name[at]) * 10 + digit(name[at + 1]) : throw "a room is named LL_RR";
  }
};

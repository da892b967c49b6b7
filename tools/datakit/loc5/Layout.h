// Where location 5's rooms stand: rooms 01 and 02 would share x 0 (roomX), and room 01's
// zones fill its camera's view, so room 02 stands apart, where a room 02 of the rooms from 03
// on would stand. Shared by the parts that place rows in room 02.
#pragma once

#include <string>
#include <vector>

#include "LocRows.h"

namespace kit {
namespace loc5 {

constexpr float kRoom02X = 2000;
inline float middle(int room) { return room == 2 ? kRoom02X : loc::roomX(room); }
// A row of room 02 made by a helper that puts it at x 0, moved to where the room stands.
inline loc::Row inRoom02(loc::Row r) {
  r.pose.x += kRoom02X;
  return r;
}
// A room's basics (loc::roomBasics) where the room stands; the walk plane stays the
// location's.
inline std::vector<loc::Row> basics(int room) {
  std::vector<loc::Row> rows = loc::roomBasics(5, room);
  if (room == 2)
    for (loc::Row& r : rows)
      if (std::string(r.object).find("_wp_") == std::string::npos) r.pose.x += kRoom02X;
  return rows;
}

}  // namespace loc5
}  // namespace kit

// Rows of the zones that the parts of locations 2 to 5 share: a clickable zone in front of its
// room's pieces, a piece that a zone shows or hides, and an object that only carries a relay.
#pragma once

#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"

namespace kit {
namespace loc {

// A clickable zone of a room, x from the room's middle, in front of the room's other pieces.
inline Row frontZone(const char* name, int room, float x, const char* script) {
  return {
      name, In::Dyn, room, "", "00_box.mesh", nullptr, script, "", box(roomX(room) + x, -150, 40, 0.4f, 0.4f, 0.4f)};
}

// A piece that a zone shows or hides, behind the zones; `z` and `height` for a flat one.
inline Row backPiece(const char* name, int room, float x, float z = 40, float height = 0.2f) {
  return {
      name, In::Dyn, room, "", "00_box.mesh", nullptr, nullptr, "", box(roomX(room) + x, 200, z, 0.2f, 0.2f, height)};
}

// An object that only carries a relay script: no mesh, far behind its room (a take zone turns
// the hero toward it, away from the zone itself).
inline Row relayObject(const char* name, int room, const char* script) {
  return {name, In::Dyn, room, "", nullptr, nullptr, script, "", at(roomX(room), 1500, 0)};
}

// A piece of the story, "LL_RR_name", at x in the world: a small box, and its pick zone
// "LL_RR_az_name" in front of it on the click task, which the game interface's pick task
// hears.
inline void addPiece(std::vector<Row>& rows, int location, int room, const char* name, float x, float z) {
  const std::string prefix = twoDigits(location) + "_" + twoDigits(room) + "_";
  rows.push_back(
      {keep(prefix + name), In::Dyn, room, "", "00_box.mesh", nullptr, nullptr, "", box(x, 250, z, 0.2f, 0.2f, 0.2f)});
  Pose at = zoneAt(x);
  at.z = z;
  rows.push_back({keep(prefix + "az_" + name), In::Dyn, room, "", "00_box.mesh", nullptr, "00_click_task.sc", "", at});
}

// The pieces of a room whose middle is at `middle`, spread evenly across its view at height
// `z`.
inline void addPieces(std::vector<Row>& rows, int location, int room, float middle,
                      const std::vector<const char*>& names, float z = 40) {
  const float step = 480.0f / static_cast<float>(names.size());
  float x = -240 + step / 2;
  for (const char* n : names) {
    addPiece(rows, location, room, n, middle + x, z);
    x += step;
  }
}

// A cover "LL_RR_name" over a piece of its room (at `middle` when the piece's zone is no row
// yet): its zone, in front of the piece's, slides the cover aside, hides itself and shows the
// piece's zone "LL_RR_az_piece".
inline void addCover(std::vector<Row>& rows, int location, int room, const char* name, const char* piece,
                     float middle) {
  const std::string prefix = twoDigits(location) + "_" + twoDigits(room) + "_";
  const std::string object = prefix + name;
  const std::string under = prefix + "az_" + piece;
  float x = middle, z = 40;
  for (const Row& r : rows)
    if (under == r.object) x = r.pose.x, z = r.pose.z;
  rows.push_back(
      {keep(object), In::Dyn, room, "", "00_box.mesh", nullptr, nullptr, "", box(x, 150, z, 0.3f, 0.1f, 0.3f)});
  rows.push_back({keep(prefix + "az_" + name), In::Dyn, room, "", "00_box.mesh", nullptr, "00_move_side_zone.sc",
                  keep("cur_cam=1;no_hide=0;time=1;open_obj_00_name=" + under +
                       ";move_parts_num=1;move_obj_00=" + object + ";move_obj_00_x=60;start_obj_00=0;end_obj_00=1"),
                  box(x, -60, z, 0.45f, 0.45f, 0.45f)});
}

}  // namespace loc
}  // namespace kit

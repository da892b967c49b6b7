// Location 1's fixture as rows: the row type and its helpers, and the parts of the
// location that each live in a file of their own (Loc1Rows<Part>.cpp). A part gives its
// rows, the strings its scripts look up and any files of its own (meshes, sounds); the
// fixture folder is written from all of them by writeLoc1Fixture (Loc1Fixture.cpp).
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace kit {
namespace loc1 {

// Where a row's node goes.
enum class In {
  Start,   // the start scene (tests may replace these nodes by name)
  Cast,    // "01_cast.scene": the characters, drawn in every room
  Static,  // "01_RR.scene": a room's backdrop, cameras and walk plane
  Dyn,     // "01_RR_dyn.scene": a room's zones and pieces
};

struct Pose {
  float x = 0, y = 0, z = 0;
  float sx = 1, sy = 1, sz = 1;
};

// A node of the fixture. Node type: "" a plain object, "T_HERO_OBJ" the hero, "T_ANIM_OBJ"
// an animatable character (with the dialog animations and any of `animations`), "camera" a
// room camera (its x from the pose). Params: "key=value;key=value". A row with a script
// and a mesh is a zone that the pointer picks. Animations: "skeleton:anim,skeleton:anim"
// added to the node's list (layer 0; "skeleton:anim:move:turn" for a walk's speed and turn
// rate; "/1" at the end for layer 1).
// Node type "particles": a particle system of the template that `mesh` names, placed by the pose.
struct Row {
  const char* object;
  In in;
  int room;
  const char* type;
  const char* mesh;
  const char* material;
  const char* script;
  const char* params;
  Pose pose;
  const char* animations = nullptr;
  // The node lies inside the node of this name (a row of the same file) and takes its
  // place, turn and scale; null for a node of its own.
  const char* parent = nullptr;
};

constexpr Pose kAt0{};
inline Pose at(float x, float y, float z, float s = 1) { return Pose{x, y, z, s, s, s}; }
inline Pose box(float x, float y, float z, float sx, float sy, float sz) { return Pose{x, y, z, sx, sy, sz}; }
// Rooms share one ground and picking does not look at which room is shown, so every room
// from 03 on stands apart: its camera at x = roomX(room), its objects around that x (a
// room camera sees about 290 units to either side). Rooms 01 and 02 share x 0.
inline float roomX(int room) { return room >= 3 ? 1000.0f * room : 0.0f; }
// A zone's box: 40 units wide, standing on the floor of its room.
inline Pose zoneAt(float x) { return box(x, 0, 40, 0.4f, 0.4f, 0.4f); }

// A room camera, where its room stands.
inline Row roomCamera(const char* name, int room) {
  return {name, In::Static, room, "camera", nullptr, nullptr, nullptr, "", at(roomX(room), 0, 0)};
}

// A room's walk plane: every room's lies at the location's middle.
inline Row walkPlane(const char* name, int room) {
  return {name, In::Static, room, "", "00_wp_flat.mesh", nullptr, nullptr, "", kAt0};
}

// A backdrop card of a dialog room, far behind the room's middle (x from it), that the
// dialogs' cameras show.
inline Row dialogCard(const char* name, int room, float x) {
  return {name, In::Static, room, "", "00_box.mesh", nullptr, nullptr, "", box(roomX(room) + x, 420, 100, 0.5f, 0.05f, 0.5f)};
}

// A room exit (`00_exit`) to camera 1 of room `to`: back to room 02 to the right of the
// room's middle, on to another room to its left, both nearer the camera than the room's
// pieces.
inline Row roomExit(const char* name, int from, int to) {
  static std::deque<std::string> params;  // the rows keep pointers into these
  params.push_back("to_room=" + std::to_string(to) + ";to_cam=1;from_room=" + std::to_string(from));
  const float x = roomX(from) + (to == 2 ? 150 : -150);
  return {name, In::Dyn, from, "", "00_box.mesh", nullptr, "00_exit.sc", params.back().c_str(),
          box(x, -300, 40, 0.4f, 0.4f, 0.4f)};
}
// A zone that opens a close-up of its room (through the room's own camera) and shows the
// zone `shows` there, x from the room's middle.
inline Row closeUpZone(const char* name, int room, float x, const char* shows) {
  static std::deque<std::string> params;  // the rows keep pointers into these
  params.push_back(std::string("cam_in=1;cam_out=1;cur_cam=1;open_obj_00_name=") + shows);
  return {name, In::Dyn, room, "", "00_box.mesh", nullptr, "00_near_plane_zone.sc", params.back().c_str(),
          zoneAt(roomX(room) + x)};
}
// A walk zone of room `from` that walks the hero on and has the camera manager fade over to
// camera 1 of room `to` (rooms past 09 lie beyond a room exit's numbers), on the line of the
// room exits, x from the room's middle (the left edge unless told).
inline Row wayOn(const char* name, int from, int to, float x = -240) {
  static std::deque<std::string> params;  // the rows keep pointers into these
  params.push_back("x=0;y=-250;z=0;notify_obj=01_cam_move;notify_param=" + std::to_string(80001 + 100 * to));
  return {name, In::Dyn, from, "", "00_box.mesh", nullptr, "01_wp.sc", params.back().c_str(),
          box(roomX(from) + x, -300, 40, 0.4f, 0.4f, 0.4f)};
}
// A puzzle room's board of 1024 x 768 units, its units shrunk by kBoardScale and its
// middle a little below the middle of the view of the room camera.
constexpr float kBoardScale = 0.488f;
inline Pose boardPose(int room) {
  return box(roomX(room) - 512 * kBoardScale, -113, 282.5f, kBoardScale, kBoardScale, kBoardScale);
}
// A string kept for the rows that point into it.
inline const char* keep(const std::string& s) {
  static std::deque<std::string> kept;
  kept.push_back(s);
  return kept.back().c_str();
}

// One part of the location.
struct Part {
  std::vector<Row> rows;
  std::vector<std::pair<int, std::string>> strings;     // string id, English text
  std::function<void(const std::string& folder)> files;  // extra files, or empty
};

// The parts, each in its own file.
Part partBase();      // Loc1Fixture.cpp: the objects every location carries, rooms 01 and 02
Part partChars();     // Loc1RowsChars.cpp: the character zones and their people
Part partTakes();     // Loc1RowsTakes.cpp: take, look and reveal zones, the disk machine, the cylinder
Part partPuzzles();   // Loc1RowsPuzzles.cpp: the puzzle rooms
Part partEffects();   // Loc1RowsEffects.cpp: the room effects
Part partScenes();    // Loc1RowsScenes.cpp: the scene scripts' rooms
Part partReplay();    // Loc1RowsReplay.cpp: the replays that play the location through
Part partVoices();    // Loc1RowsVoices.cpp: the dialogs' texts, the rigs of the hero's copy and the administrator
Part partWorld1();    // Loc1RowsWorld1.cpp: rooms 03 to 11: their pieces, cameras and exits
Part partWorld2();    // Loc1RowsWorld2.cpp: rooms 12 on as the scenario names them, the boards of rooms 17 and 18
Part partChapter1();  // Loc1RowsChapter1.cpp: what the first chapter's replay needs, and that replay
Part partChapter2();  // Loc1RowsChapter2.cpp: what the second chapter's replay needs, and its replay

// Where a replay's pointer goes for an object of `rows` (a replay::Placer; Loc1RowsReplay.cpp):
// on its node, within its parent's node, as its room's first camera shows it. The rows must
// outlive the placer.
std::function<bool(const std::string&, float&, float&)> roomPlacer(const std::vector<Row>& rows);
// The rows of `parts` in their order, then `own`: what a replay's placer looks objects up in
// (Loc1RowsReplay.cpp).
std::vector<Row> rowsOf(std::initializer_list<Part> parts, const std::vector<Row>& own = {});
Part partChapter3();  // Loc1RowsChapter3.cpp: chapter 3 played through, and the rows its rooms lack

}  // namespace loc1
}  // namespace kit

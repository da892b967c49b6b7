// The rows a location's fixture is written from, the same for every location: the row type,
// where a row's node goes, the helpers that make the usual rows (room cameras, walk planes,
// exits, close-ups, boards) and a location's parts. A part of location N registers itself
// from its own file (RegisterPart); the kit writes location N's folder files from the parts
// registered for it (writeLocationFixture, LocFixture.cpp).
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kit {
namespace replay {
struct Step;
}
namespace loc {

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
  float turnX = 0;  // a turn about X, in radians, after the scale
};

// A node of the fixture. Node type: "" a plain object, "T_HERO_OBJ" the hero, "T_ANIM_OBJ"
// an animatable character (with the dialog animations and any of `animations`), "camera" a
// room camera (its x from the pose, and the pose's y its way along the view from the rooms'
// camera line, kRoomCameraY: negative is back; a mesh names its camera, "<object>_cam"
// without one).
// Params: "key=value;key=value". A row with a script and a mesh is a zone that the pointer
// picks. Animations: "skeleton:anim,skeleton:anim"
// added to the node's list (layer 0; "skeleton:anim:move:turn" for a walk's speed and turn
// rate; "/1" at the end for layer 1).
// Node type "particles": a particle system of the template that `mesh` names, placed by the pose.
// Node type "rtt_camera": a camera for a render target, named as `mesh` names it, on the
// row's node placed by the pose.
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
// room camera sees about 290 units to either side). Rooms 01 and 02 share x 0: objects of
// those two rooms stand apart by their own x.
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
  return {name,
          In::Static,
          room,
          "",
          "00_box.mesh",
          nullptr,
          nullptr,
          "",
          box(roomX(room) + x, 420, 100, 0.5f, 0.05f, 0.5f)};
}

// A room exit (`00_exit`) to camera 1 of room `to`: back to room 02 to the right of the
// room's middle, on to another room to its left, both nearer the camera than the room's
// pieces.
inline Row roomExit(const char* name, int from, int to) {
  static std::deque<std::string> params;  // the rows keep pointers into these
  params.push_back("to_room=" + std::to_string(to) + ";to_cam=1;from_room=" + std::to_string(from));
  const float x = roomX(from) + (to == 2 ? 150 : -150);
  return {name,
          In::Dyn,
          from,
          "",
          "00_box.mesh",
          nullptr,
          "00_exit.sc",
          params.back().c_str(),
          box(x, -300, 40, 0.4f, 0.4f, 0.4f)};
}
// A zone that opens a close-up of its room (through the room's own camera) and shows the
// zone `shows` there, x from the room's middle.
inline Row closeUpZone(const char* name, int room, float x, const char* shows) {
  static std::deque<std::string> params;  // the rows keep pointers into these
  params.push_back(std::string("cam_in=1;cam_out=1;cur_cam=1;open_obj_00_name=") + shows);
  return {name,
          In::Dyn,
          room,
          "",
          "00_box.mesh",
          nullptr,
          "00_near_plane_zone.sc",
          params.back().c_str(),
          zoneAt(roomX(room) + x)};
}
// A walk zone of room `from` that walks the hero on and has the camera manager fade over to
// camera 1 of room `to` (rooms past 09 lie beyond a room exit's numbers), on the line of the
// room exits, x from the room's middle (the left edge unless told).
inline Row wayOn(const char* name, int from, int to, float x = -240) {
  static std::deque<std::string> params;  // the rows keep pointers into these
  params.push_back("x=0;y=-250;z=0;notify_obj=01_cam_move;notify_param=" + std::to_string(80001 + 100 * to));
  return {name,
          In::Dyn,
          from,
          "",
          "00_box.mesh",
          nullptr,
          "01_wp.sc",
          params.back().c_str(),
          box(roomX(from) + x, -300, 40, 0.4f, 0.4f, 0.4f)};
}
// A puzzle room's board of 1024 x 768 units, its units shrunk by kBoardScale and its
// middle a little below the middle of the view of the room camera.
constexpr float kBoardScale = 0.488f;
inline Pose boardPose(int room) {
  return box(roomX(room) - 512 * kBoardScale, -113, 282.5f, kBoardScale, kBoardScale, kBoardScale);
}
// A board shown the way its script reads the pointer: turned to face room `room`'s camera
// (its z upwards on the view, its y away from the camera), so that it shows a unit as
// `pixels` of the window's 1024 x 768 pixels all over, across and up alike, with its point
// (x, z) at the middle of the view, as deep as boardPose's board shows there.
Pose boardAtPointer(int room, float pixels, float x, float z);
// A board whose script takes a unit for a pointer's pixel (x = pixel x, z = -pixel y), so
// that a carried piece follows the pointer 1:1: boardAtPointer(room, 1, 512, -384).
inline Pose pixelBoardPose(int room) { return boardAtPointer(room, 1, 512, -384); }
// A string kept for the rows that point into it.
inline const char* keep(const std::string& s) {
  static std::deque<std::string> kept;
  kept.push_back(s);
  return kept.back().c_str();
}

// One part of a location.
struct Part {
  std::vector<Row> rows;
  std::vector<std::pair<int, std::string>> strings;      // string id, English text
  std::function<void(const std::string& folder)> files;  // extra files, or empty
};

// A string-table row "<str id="NNNNN"><en data="text"/></str>".
std::string stringXml(int id, const std::string& text);

// A room's basics: its camera "LL_RR_Camera01" where the room stands, its walk plane
// "LL_RR_wp_01" (a flat floor 8000 units wide at the location's middle) and its floor "LL_RR_floor" under
// the camera's view. Rows are kept by object name, the first of a name winning, so every
// part that needs a room may give its basics.
std::vector<Row> roomBasics(int location, int room);

// The room lights that the camera manager hides and shows by room group: plain nodes of the
// start scene, each group's prefix ("LL_RR_") and its lights' names.
void addRoomLights(std::vector<Row>& rows, const std::vector<std::pair<const char*, std::vector<const char*>>>& groups);
// A dialog room: its cameras past the first (a little apart) and the backdrops and lights
// that the room entry shows for each camera ("rectdlg1", "svet1", ...), in a row behind it.
void addDialogRoom(std::vector<Row>& rows, int location, int room, int cameras, const std::vector<const char*>& cards);
// The basics (roomBasics) of rooms `from` to `to` (LocStory.cpp).
void addRoomBasics(std::vector<Row>& rows, int location, int from, int to);

// The rows of `parts` in their order, then `own`: what a replay's placer looks objects up in
// (the first row of a name wins, as in the written scenes).
std::vector<Row> rowsOf(const std::vector<Part>& parts, const std::vector<Row>& own = {});
// Where a replay's pointer goes for an object of location `location`'s `rows` (a
// replay::Placer; LocPlacer.cpp): on its node, within its parent's node (a board's piece in
// its board), as its room's first camera "LL_RR_Camera01" shows it. The rows must outlive the
// placer.
std::function<bool(const std::string&, float&, float&)> roomPlacer(int location, const std::vector<Row>& rows);

// Writes the event player's file `file` into the folder for the steps, each named object
// placed by roomPlacer on the rows of the location's registered parts.
void writeReplay(const std::string& folder, int location, const std::string& file,
                 const std::vector<replay::Step>& steps);

// Where room `room`'s camera shows the point (bx, bz) of the room's board (boardPose; board
// units, z up), as fractions of the window.
bool boardView(int room, float bx, float bz, float& x, float& y);
// The same on the board of pose `board` (boardAtPointer) in room `room`.
bool boardView(const Pose& board, int room, float bx, float bz, float& x, float& y);

// A part registers itself for its location from a file of its own:
//   static const kit::loc::RegisterPart reg(2, 100, &partOfMine);
// Parts are written in the order of `order`, then of registration; the kit's base part of
// each location (the objects every location scene carries) has order 0.
struct RegisterPart {
  RegisterPart(int location, int order, Part (*make)());
};
// The parts registered for `location`, made, in their order.
std::vector<Part> registeredParts(int location);

// What a location's folder files are written from besides its parts.
struct LocationFixture {
  int location = 0;
  std::vector<Part> parts;
  std::string strings;              // string-table rows for the start scene (<str .../> lines)
  std::string startNodes;           // nodes the start scene gets before the rows' own
  std::string afterNodes;           // nodes it gets after them
  const char* environment = "";     // the start scene's <environment> element, or ""
  bool hiddenWalkMaterial = false;  // whether this location's looks define "01_walk_hidden"
};
// The start scene's light and backdrop: an even ambient light, so that every room is lit
// whichever of its lights the camera manager shows, and a dusky blue behind the rooms.
extern const char* const kLitEnvironment;

// Writes "LL_location_start.scene", "LL_cast.scene", "LL_RR.scene" and "LL_RR_dyn.scene" for
// every room the rows name, and "LL_looks.material" with its pictures: every scripted box in
// a colour of its own with its name on it, every room's floor tiled in its own colour, the
// walk planes hidden.
void writeLocationFixture(const LocationFixture& fixture, const std::string& folder);

// What every location scene carries, on their real scripts, and the hero (LocBase.cpp): the
// first rows of every location's base part, location 1's too.
std::vector<Row> everyLocationRows(int location);

// The voices and texts of location `location`'s dialogs and comments: a short generated tone
// and a line of `lines` (in turn) for each, beside the hero's comments that come with
// location 1's and the lines in `others`, which another part of the location gives.
Part dialogVoicesPart(int location, const std::vector<const char*>& lines, const std::vector<int>& others = {});

// Writes locations 2 to 5 into the game folder, each from its registered parts (LocBase.cpp).
void writeLocationFixtures(const std::string& folder);

}  // namespace loc
}  // namespace kit

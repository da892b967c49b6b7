// Location 4's world: what its story finds and walks through beyond the zones, boards and
// scenes of the other parts. The pieces that the scenario hides, shows and has the player
// pick in rooms 04 to 07 (a box "04_RR_name" with its `00_click_task` zone "04_RR_az_name"
// in front of it), the covers whose zones the item shower shows over a piece (the script,
// the helmet, the rug, the films and the grave: `00_move_side_zone`, which slides the cover
// aside and shows the zones under it), the ways from room 02 to rooms 04 to 06 and from
// room 03 to room 07 with the exits back, the room lights that the camera manager switches,
// the dialog rooms' cameras and backdrops, and the basics of every room from 01 to 10 and
// 25 to 31.
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 4;

std::string prefixOf(int room) { return "04_" + twoDigits(room) + "_"; }

// A piece of the story, "04_RR_name", x from its room's middle at height z: a small box,
// and its pick zone "04_RR_az_name" in front of it on the click task, which the game
// interface's pick task hears.
void addPiece(std::vector<Row>& rows, int room, const std::string& name, float x, float z) {
  const std::string p = prefixOf(room);
  rows.push_back({keep(p + name), In::Dyn, room, "", "00_box.mesh", nullptr, nullptr, "",
                  box(roomX(room) + x, 250, z, 0.2f, 0.2f, 0.2f)});
  Pose at = zoneAt(roomX(room) + x);
  at.z = z;
  rows.push_back({keep(p + "az_" + name), In::Dyn, room, "", "00_box.mesh", nullptr, "00_click_task.sc", "", at});
}

// The pieces of a room in a row across its view at height `z`.
void addPieces(std::vector<Row>& rows, int room, const std::vector<std::string>& names, float z) {
  const float step = 480.0f / static_cast<float>(names.size());
  float x = -240 + step / 2;
  for (const std::string& n : names) {
    addPiece(rows, room, n, x, z);
    x += step;
  }
}

// A cover "04_RR_name" over pieces of its room: its zone, in front of the first piece's,
// slides the cover aside, hides itself and shows the pieces' zones.
void addCover(std::vector<Row>& rows, int room, const std::string& name, const std::vector<std::string>& pieces) {
  const std::string p = prefixOf(room);
  const std::string under = p + "az_" + pieces.front();
  float x = roomX(room), z = 40;
  for (const Row& r : rows)
    if (under == r.object) x = r.pose.x, z = r.pose.z;
  rows.push_back(
      {keep(p + name), In::Dyn, room, "", "00_box.mesh", nullptr, nullptr, "", box(x, 150, z, 0.3f, 0.1f, 0.3f)});
  std::string params = "cur_cam=1;no_hide=0;time=1";
  for (size_t i = 0; i < pieces.size(); ++i)
    params += ";open_obj_" + twoDigits(static_cast<int>(i)) + "_name=" + p + "az_" + pieces[i];
  params += ";move_parts_num=1;move_obj_00=" + p + name + ";move_obj_00_x=60;start_obj_00=0;end_obj_00=1";
  rows.push_back({keep(p + "az_" + name), In::Dyn, room, "", "00_box.mesh", nullptr, "00_move_side_zone.sc",
                  keep(params), box(x, -60, z, 0.45f, 0.45f, 0.45f)});
}

// The room lights that the camera manager hides and shows by room group: plain nodes.
void addLights(std::vector<Row>& rows) {
  const std::vector<std::pair<const char*, std::vector<const char*>>> groups = {
      {"04_01_", {"Direct01", "Direct02", "Spot01", "Spot02"}},
      {"04_02_", {"Direct01", "Direct02", "Spot01", "Direct01_L", "Direct02_L", "Spot01_L", "Spot02_L"}},
      {"04_03_", {"Spot01", "Direct01", "Direct02", "Direct01_L", "Direct02_L", "Spot01_L", "Spot02_L"}},
      {"04_25_", {"Fin_Direct01", "Fin_Direct02", "Fin_Spot01", "Fin_Spot02"}},
  };
  for (const auto& g : groups)
    for (const char* l : g.second)
      rows.push_back({keep(std::string(g.first) + l), In::Start, 0, "", nullptr, nullptr, nullptr, "", kAt0});
}

// A dialog room: its cameras past the first (a little apart) and the backdrops and lights
// that the room entry shows for each camera.
void addDialogRoom(std::vector<Row>& rows, int room, int cameras, const std::vector<const char*>& cards) {
  const std::string p = prefixOf(room);
  for (int cam = 2; cam <= cameras; ++cam) {
    Row c = roomCamera(keep(p + "Camera0" + std::to_string(cam)), room);
    c.pose.x += 40.0f * static_cast<float>(cam - 1);
    rows.push_back(c);
  }
  float x = -200;
  for (const char* card : cards) {
    rows.push_back(dialogCard(keep(p + card), room, x));
    x += 400.0f / static_cast<float>(cards.size());
  }
}

Part world() {
  Part p;
  std::vector<Row>& rows = p.rows;
  // Room 04: the generator's parts, the bats that the light shows, the boxes; the script
  // over a part.
  addPieces(rows, 4, {"cond_01", "cond_02", "cond_03", "chip_01"}, 40);
  addPieces(rows, 4, {"bat_01", "bat_02", "bat_03", "bat_04", "cb_01", "cb_02", "cb_03"}, 130);
  addCover(rows, 4, "scenario", {"cond_03"});
  // Room 05: the parts under the helmet and the rug, a bat, a box and a bulb.
  addPieces(rows, 5, {"chip_02", "chip_03", "cond_04", "cond_05", "cond_06"}, 40);
  addPieces(rows, 5, {"bat_05", "cb_04", "lamp_01"}, 130);
  addCover(rows, 5, "helmet", {"cond_04"});
  addCover(rows, 5, "rug", {"chip_02", "chip_03"});
  // Room 06: parts, four bats, boxes, a bulb, a piece of the ladder and the frame; the
  // script over a part.
  addPieces(rows, 6, {"chip_04", "chip_05", "cond_07", "cond_08", "frame", "ladder_01"}, 40);
  addPieces(rows, 6, {"bat_06", "bat_07", "bat_08", "bat_09", "cb_05", "cb_06", "cb_07", "lamp_02"}, 130);
  addCover(rows, 6, "scenario", {"chip_05"});
  // Room 07: bulbs (two under the grave and the second film), the ladder's pieces and boxes
  // (one under the first film).
  addPieces(rows, 7, {"lamp_03", "lamp_04", "lamp_05", "lamp_06", "ladder_02"}, 40);
  addPieces(rows, 7, {"ladder_03", "cb_08", "cb_09", "cb_10"}, 130);
  addCover(rows, 7, "grave", {"lamp_04"});
  addCover(rows, 7, "film2", {"lamp_05"});
  addCover(rows, 7, "film1", {"cb_08"});

  // The ways: room 02 on to rooms 04, 05 and 06, room 03 on to room 07, room 08 back to
  // room 03, and the exits back.
  rows.push_back(wayOn("04_02_way_04", 2, 4, -200));
  rows.push_back(wayOn("04_02_way_05", 2, 5, -120));
  rows.push_back(wayOn("04_02_way_06", 2, 6, -40));
  rows.push_back(wayOn("04_03_way_07", 3, 7, 200));
  rows.push_back(roomExit("04_04_exit_02", 4, 2));
  rows.push_back(roomExit("04_05_exit_02", 5, 2));
  rows.push_back(roomExit("04_06_exit_02", 6, 2));
  rows.push_back(roomExit("04_07_exit_03", 7, 3));
  rows.push_back(roomExit("04_08_exit_03", 8, 3));

  addLights(rows);
  // The dialog rooms.
  addDialogRoom(rows, 25, 6, {"bk1", "svet1", "bk1bl", "svet1bl", "bk1br", "svet1br", "bk2", "svet2", "bk3"});
  addDialogRoom(rows, 27, 2, {"rectdlg1", "svet1", "rectdlg1b", "svet1b"});
  addDialogRoom(rows, 28, 6,
                {"rectdlg1", "svet1", "rectdlg1b", "svet1b", "rectdlg2", "svet2", "rectdlg2b", "svet2b", "rectdlg3",
                 "svet3", "rectdlg3b", "svet3b"});
  addDialogRoom(rows, 29, 4, {"rectdlg1", "svet1", "rectdlg1b", "svet1b", "rectdlg2", "svet2", "rectdlg2b", "svet2b"});
  addDialogRoom(
      rows, 30, 5,
      {"rectdlg1", "svet1", "rectdlg1b", "svet1b", "rectdlg2", "svet2", "rectdlg2b", "svet2b", "rectdlg3", "svet3"});

  for (int room = 1; room <= 10; ++room)
    for (const Row& r : roomBasics(kLoc, room)) rows.push_back(r);
  for (int room = 25; room <= 31; ++room)
    for (const Row& r : roomBasics(kLoc, room)) rows.push_back(r);
  return p;
}

const RegisterPart kWorld(kLoc, 110, &world);

}  // namespace
}  // namespace loc
}  // namespace kit

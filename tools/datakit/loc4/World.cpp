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
#include "ZoneRows.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 4;

// The pieces of a room across its view at height z.
void pieces(std::vector<Row>& rows, int room, const std::vector<const char*>& names, float z) {
  addPieces(rows, kLoc, room, roomX(room), names, z);
}
void cover(std::vector<Row>& rows, int room, const char* name, const std::vector<const char*>& under) {
  addCover(rows, kLoc, room, name, under, roomX(room));
}

Part world() {
  Part p;
  std::vector<Row>& rows = p.rows;
  // Room 04: the generator's parts, the bats that the light shows, the boxes; the script
  // over a part.
  pieces(rows, 4, {"cond_01", "cond_02", "cond_03", "chip_01"}, 40);
  pieces(rows, 4, {"bat_01", "bat_02", "bat_03", "bat_04", "cb_01", "cb_02", "cb_03"}, 130);
  cover(rows, 4, "scenario", {"cond_03"});
  // Room 05: the parts under the helmet and the rug, a bat, a box and a bulb.
  pieces(rows, 5, {"chip_02", "chip_03", "cond_04", "cond_05", "cond_06"}, 40);
  pieces(rows, 5, {"bat_05", "cb_04", "lamp_01"}, 130);
  cover(rows, 5, "helmet", {"cond_04"});
  cover(rows, 5, "rug", {"chip_02", "chip_03"});
  // Room 06: parts, four bats, boxes, a bulb, a piece of the ladder and the frame; the
  // script over a part.
  pieces(rows, 6, {"chip_04", "chip_05", "cond_07", "cond_08", "frame", "ladder_01"}, 40);
  pieces(rows, 6, {"bat_06", "bat_07", "bat_08", "bat_09", "cb_05", "cb_06", "cb_07", "lamp_02"}, 130);
  cover(rows, 6, "scenario", {"chip_05"});
  // Room 07: bulbs (two under the grave and the second film), the ladder's pieces and boxes
  // (one under the first film).
  pieces(rows, 7, {"lamp_03", "lamp_04", "lamp_05", "lamp_06", "ladder_02"}, 40);
  pieces(rows, 7, {"ladder_03", "cb_08", "cb_09", "cb_10"}, 130);
  cover(rows, 7, "grave", {"lamp_04"});
  cover(rows, 7, "film2", {"lamp_05"});
  cover(rows, 7, "film1", {"cb_08"});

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

  addRoomLights(rows,
                {
                    {"04_01_", {"Direct01", "Direct02", "Spot01", "Spot02"}},
                    {"04_02_", {"Direct01", "Direct02", "Spot01", "Direct01_L", "Direct02_L", "Spot01_L", "Spot02_L"}},
                    {"04_03_", {"Spot01", "Direct01", "Direct02", "Direct01_L", "Direct02_L", "Spot01_L", "Spot02_L"}},
                    {"04_25_", {"Fin_Direct01", "Fin_Direct02", "Fin_Spot01", "Fin_Spot02"}},
                });
  // The dialog rooms.
  addDialogRoom(rows, kLoc, 25, 6, {"bk1", "svet1", "bk1bl", "svet1bl", "bk1br", "svet1br", "bk2", "svet2", "bk3"});
  addDialogRoom(rows, kLoc, 27, 2, {"rectdlg1", "svet1", "rectdlg1b", "svet1b"});
  addDialogRoom(rows, kLoc, 28, 6,
                {"rectdlg1", "svet1", "rectdlg1b", "svet1b", "rectdlg2", "svet2", "rectdlg2b", "svet2b", "rectdlg3",
                 "svet3", "rectdlg3b", "svet3b"});
  addDialogRoom(rows, kLoc, 29, 4,
                {"rectdlg1", "svet1", "rectdlg1b", "svet1b", "rectdlg2", "svet2", "rectdlg2b", "svet2b"});
  addDialogRoom(
      rows, kLoc, 30, 5,
      {"rectdlg1", "svet1", "rectdlg1b", "svet1b", "rectdlg2", "svet2", "rectdlg2b", "svet2b", "rectdlg3", "svet3"});

  addRoomBasics(rows, kLoc, 1, 10);
  addRoomBasics(rows, kLoc, 25, 31);
  return p;
}

const RegisterPart kWorld(kLoc, 110, &world);

}  // namespace
}  // namespace loc
}  // namespace kit

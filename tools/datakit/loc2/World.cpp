// Location 2's fixture: what its story finds and walks through beyond the rooms of the other
// parts. The pieces that the scenario hides, shows and has the player pick in rooms 02 to 04,
// 07, 08 and 10, each a small box with its pick zone in front of it; the ways between the
// rooms (room 01 to rooms 02 and 04, room 06 on to rooms 07 and 08, each back by an exit);
// the covers that the item zones show over a bead, a bottle and the seals; the lights of the
// room groups that the camera manager shows; the backdrops of the dialog rooms 26, 27 and 30;
// and the basics (camera, walk plane, floor) of every room from 01 to 14 and 26 to 31.
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "ZoneRows.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 2;

// Room 02 shares x 0 with room 01 (roomX), whose zones fill its camera's view: it stands
// apart, where a room 02 of the rooms from 03 on would stand.
constexpr float kRoom02X = 2000;
float middle(int room) { return room == 2 ? kRoom02X : roomX(room); }
// A row of room 02 made by a helper that puts it at x 0, moved to where the room stands.
Row inRoom02(Row r) {
  r.pose.x += kRoom02X;
  return r;
}

// The pieces of room `room` spread across its view; a cover over a piece.
void addPieces(std::vector<Row>& rows, int room, const std::vector<const char*>& names, float z = 40) {
  loc::addPieces(rows, kLoc, room, middle(room), names, z);
}
void addCover(std::vector<Row>& rows, int room, const char* name, const char* piece) {
  loc::addCover(rows, kLoc, room, name, piece, middle(room));
}

Part world() {
  Part p;
  std::vector<Row>& rows = p.rows;
  // Room 02: gears, beads and the leaf; room 03: gears, beads and the burr; room 04: gears,
  // beads, the cutter and the leaf.
  // A bead in each of these rooms lies under a cover (the leaves, the burr) that the beads'
  // zones show.
  addPieces(rows, 2, {"gear_01", "gear_02", "busina_01", "busina_02", "busina_03", "busina_04"});
  addCover(rows, 2, "leaf", "busina_01");
  addPieces(rows, 3, {"gear_03", "gear_04", "busina_05", "busina_06", "busina_07"});
  addCover(rows, 3, "burr", "busina_05");
  addPieces(rows, 4, {"gear_05", "gear_06", "busina_08", "busina_09", "busina_10", "cutter"});
  addCover(rows, 4, "leaf", "busina_09");
  // Rooms 07, 08 and 10: the potion's ingredients, the helmet, the crowbar and the seals.
  addPieces(rows, 7, {"flower_01", "flower_02", "flower_03", "helm", "bottle_01", "seal_01"});
  addPieces(rows, 7, {"seal_02", "root_01", "root_02", "wing_01", "wing_02"}, 130);
  addPieces(rows, 8, {"crownbar", "bottle_02", "wing_03", "flower_04", "root_03", "root_04", "seal_03", "seal_04"},
            130);  // above the clip's zones and its two take zones
  // The book over the second bottle, which the bottles' zones show.
  addCover(rows, 8, "book", "bottle_02");
  // Room 08's bottle and flower by the clip: the pieces; their zones are the clip's part's.
  rows.push_back({"02_08_bottle_03", In::Dyn, 8, "", "00_box.mesh", nullptr, nullptr, "",
                  box(roomX(8) - 150, 250, 40, 0.2f, 0.2f, 0.2f)});
  rows.push_back({"02_08_flower_05", In::Dyn, 8, "", "00_box.mesh", nullptr, nullptr, "",
                  box(roomX(8) + 150, 250, 40, 0.2f, 0.2f, 0.2f)});
  addPieces(rows, 10,
            {"bottle_04", "flower_06", "root_05", "root_06", "seal_05", "seal_06", "seal_07", "wing_04", "wing_05"});
  // The can, the scroll and the parcel over the seals of room 10.
  addCover(rows, 10, "can", "seal_05");
  addCover(rows, 10, "scroll", "seal_06");
  addCover(rows, 10, "parcel", "seal_07");

  // The ways: room 01 on to rooms 02 and 04 (the thorns' passage leads to room 03), room 06
  // on to rooms 07 and 08, and the exits back.
  rows.push_back(inRoom02(roomExit("02_02_exit_01", 2, 1)));
  rows.push_back(roomExit("02_03_exit_01", 3, 1));
  rows.push_back(roomExit("02_04_exit_01", 4, 1));
  rows.push_back(wayOn("02_06_way_07", 6, 7));
  rows.push_back(wayOn("02_06_way_08", 6, 8, 240));
  rows.push_back(roomExit("02_07_exit_06", 7, 6));
  rows.push_back(roomExit("02_08_exit_06", 8, 6));
  rows.push_back(roomExit("02_06_exit_05", 6, 5));
  rows.push_back(roomExit("02_09_exit_05", 9, 5));
  rows.push_back(roomExit("02_10_exit_09", 10, 9));

  // Room 28's second camera, from below the raven's flight.
  rows.push_back(roomCamera("02_28_Camera02", 28));

  addRoomLights(rows, {
                          {"02_01_", {"Spot01", "Spot02", "Direct01"}},
                          {"02_05_", {"Direct01", "Spot01", "Spot02"}},
                          {"02_06_", {"Direct01", "Direct02", "Spot01", "Spot02"}},
                          {"02_09_", {"Direct01", "Direct02", "Spot01", "Spot02"}},
                      });
  // The dialog rooms: their cameras past the first and the backdrops that the dialogs'
  // cameras show.
  for (int room : {26, 27})
    addDialogRoom(rows, kLoc, room, 4,
                  {"rectdlg1", "svet1", "rectdlg1b", "svet1b", "rectdlg2", "svet2", "rectdlg2b", "svet2b"});

  // Room 02's camera and floor where the room stands; its walk plane is the location's.
  for (const Row& r : roomBasics(kLoc, 2))
    rows.push_back(std::string(r.object).find("_wp_") == std::string::npos ? inRoom02(r) : r);
  addRoomBasics(rows, kLoc, 1, 14);
  addRoomBasics(rows, kLoc, 26, 31);
  return p;
}

const RegisterPart kWorld(kLoc, 110, &world);

}  // namespace
}  // namespace loc
}  // namespace kit

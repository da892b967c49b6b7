// Location 1's fixture: what the scenario names in rooms 12 on and no other part brings.
// The objects the scenario hides and shows in rooms 13 to 16 with the zones of those it
// hides with their zone, the room cameras its story loads, and the ropes board of room
// 17 and the faces puzzle of room 18. Each board lies in a board node of its own, upright
// in front of its room's camera as the map board of room 19 does, and keeps its pieces in
// the board's units: the boards' scripts read their pieces' places in those units.
#include <string>

#include "Kit.h"
#include "loc1/Parts.h"

namespace kit {
namespace loc1 {
namespace {

// A plain object of a room, on the line above its room's zones, x from the room's middle.
Row object(const char* name, int room, float x) {
  return {name, In::Dyn, room, "", "00_box.mesh", nullptr, nullptr, "", box(roomX(room) + x, 200, 120, 0.2f, 0.2f, 0.2f)};
}

// A zone the scenario hides or picks, on a line of its own above the zones of the item
// pieces; x from the room's middle. A click reports it to the game interface.
Row zone(const char* name, int room, float x) {
  return {name,  In::Dyn, room, "", "00_box.mesh", nullptr, "00_click_task.sc", "",
          box(roomX(room) + x, 0, 90, 0.4f, 0.4f, 0.4f)};
}

// A node of a board: its place in board units, within the board node `board`.
Row onBoard(const std::string& name, int room, const char* board, float x, float y, float z, const char* mesh,
            const std::string& material, float sx, float sy, float sz, const char* script = nullptr,
            const std::string& params = "") {
  return {keep(name),
          In::Dyn,
          room,
          "",
          mesh,
          material.empty() ? nullptr : keep(material),
          script,
          keep(params),
          box(x, y, z, sx, sy, sz),
          nullptr,
          board};
}

// The objects of rooms 13 to 16, each room's in a row from the left.
void addRoomObjects(std::vector<Row>& rows) {
  struct RoomObjects {
    int room;
    std::vector<const char*> objects;
  };
  const RoomObjects objects[] = {
      {13, {"01_13_cloak"}},
      {14,
       {"01_14_amulet_01", "01_14_amulet_02", "01_14_dagger_01", "01_14_dagger_02", "01_14_disk_01", "01_14_kol_01",
        "01_14_bottle_01", "01_14_garlic_01", "01_14_garlic_02", "01_14_garlic_03", "01_14_crystal_01"}},
      {15,
       {"01_15_grim", "01_15_letter", "01_15_crystal_01", "01_15_bottle_01", "01_15_kol_01", "01_15_zhilet",
        "01_15_teeth", "01_15_glasses", "01_15_amulet_01", "01_15_amulet_02", "01_15_dagger_01", "01_15_garlic_01",
        "01_15_garlic_02", "01_15_disk_01"}},
      {16,
       {"01_16_amulet_01", "01_16_bottle_01", "01_16_bottle_02", "01_16_bottle_03", "01_16_crystal_01",
        "01_16_crystal_02", "01_16_crystal_03", "01_16_dagger_01", "01_16_disk_01", "01_16_disk_02", "01_16_disk_03",
        "01_16_kol_01", "01_16_kol_02", "01_16_plakat"}},
  };
  for (const RoomObjects& r : objects)
    for (size_t k = 0; k < r.objects.size(); ++k)
      rows.push_back(object(r.objects[k], r.room, -240.0f + 35.0f * static_cast<float>(k)));

  // The zones no other part has: the pick zones of the disks and crystals, and the zones
  // of the objects hidden with theirs.
  const RoomObjects zones[] = {
      {14, {"01_14_az_disk_01"}},
      {15,
       {"01_15_az_crystal_01", "01_15_az_disk_01", "01_15_az_grim", "01_15_az_teeth", "01_15_az_zhilet",
        "01_15_az_letter", "01_15_az_glasses"}},
      {16, {"01_16_az_crystal_01", "01_16_az_crystal_02", "01_16_az_crystal_03", "01_16_az_disk_01", "01_16_az_plakat"}},
  };
  for (const RoomObjects& r : zones)
    for (size_t k = 0; k < r.objects.size(); ++k)
      rows.push_back(zone(r.objects[k], r.room, -210.0f + 60.0f * static_cast<float>(k)));
}

// A board room: its camera, the board's script "01_RR_base" and the board node
// "01_RR_board" of pose `pose` that its pieces lie in; gives the board node's name.
const char* addBoardRoom(std::vector<Row>& rows, int room, Pose pose) {
  const std::string prefix = "01_" + twoDigits(room) + "_";
  rows.push_back(roomCamera(keep(prefix + "Camera01"), room));
  rows.push_back({keep(prefix + "base"), In::Dyn, room, "", nullptr, nullptr, keep(prefix + "base.sc"), "", kAt0});
  const char* board = keep(prefix + "board");
  rows.push_back({board, In::Dyn, room, "", nullptr, nullptr, nullptr, "", pose});
  return board;
}

// The ropes board: pins in two columns of ten (their lights just behind them), the
// ropes, the rope segments of the three colours and the reels beside the pins, all of them
// above the panel's corner at the bottom left of the view.
void addRopes(std::vector<Row>& rows) {
  const int room = 17;
  // The board's script reads the pointer's pixel (px, py) as the board point
  // (px / 1.19 + 83, -py / 1.19 - 74), so the board shows a unit as 1.19 pixels.
  constexpr float kPixels = 1.19f, kLeft = 83, kTop = -74;
  const char* board =
      addBoardRoom(rows, room, boardAtPointer(room, kPixels, kLeft + 512 / kPixels, kTop - 384 / kPixels));
  for (int pin = 0; pin < 20; ++pin) {
    const float x = pin < 10 ? 200.0f : 830.0f, z = -120.0f - 52.0f * static_cast<float>(pin % 10);
    rows.push_back(onBoard(std::string(pin < 10 ? "01_17_pinL_" : "01_17_pinR_") + twoDigits(pin % 10 + 1), room,
                           board, x, 0, z, "00_box.mesh", "", 0.3f, 0.3f, 0.3f, "01_17_pin.sc",
                           "pin_index=" + std::to_string(pin + 1)));
    rows.push_back(onBoard("01_17_pl_" + twoDigits(pin + 1), room, board, x, 20, z, "00_box.mesh",
                           "01_17_light1_" + twoDigits(pin + 1), 0.5f, 0.02f, 0.5f));
  }
  // A rope's bones reach its pins in the board's units, so the rope stands at the board's origin.
  for (int n = 1; n <= 11; ++n)
    rows.push_back(onBoard("01_17_rope_" + twoDigits(n), room, board, 0, 10, 0, "00_rope.mesh",
                           "01_17_rope_" + twoDigits(n), 1, 1, 1));
  for (int colour = 1; colour <= 3; ++colour)
    for (int side = 0; side < 2; ++side)
      for (int k = 1; k <= 5; ++k)
        rows.push_back(onBoard("01_17_rope" + std::to_string(colour) + (side == 0 ? "L_" : "R_") + twoDigits(k), room,
                               board, (side == 0 ? 300.0f : 620.0f) + 30.0f * static_cast<float>(k), 30,
                               -100.0f - 200.0f * static_cast<float>(colour - 1), "00_box.mesh", "01_17_rope_seg", 0.2f,
                               0.02f, 0.2f));
  for (int side = 0; side < 2; ++side)
    for (int k = 1; k <= 10; ++k)
      rows.push_back(onBoard(std::string(side == 0 ? "01_17_reelL_" : "01_17_reelR_") + twoDigits(k), room, board,
                             side == 0 ? 130.0f : 900.0f, 30, -120.0f - 52.0f * static_cast<float>(k - 1),
                             "00_box.mesh", "01_17_reel_00", 0.3f, 0.02f, 0.3f));
}

// The faces puzzle: six strips with their incoming strips behind, an arrow button at
// either end of each, and the portrait behind them all.
void addFaces(std::vector<Row>& rows) {
  const int room = 18;
  const char* board = addBoardRoom(rows, room, pixelBoardPose(room));
  for (int j = 1; j <= 6; ++j) {
    const float z = -90.0f - 85.0f * static_cast<float>(j - 1);
    rows.push_back(onBoard("01_18_face_" + twoDigits(j), room, board, 512, 0, z, "00_box.mesh", "01_18_face1", 6, 0.02f,
                           0.8f));
    rows.push_back(onBoard("01_18_face_" + twoDigits(j) + "n", room, board, 512, -5, z, "00_box.mesh", "01_18_face1", 6,
                           0.02f, 0.8f));
    for (int side = 0; side < 2; ++side) {
      const int k = 2 * (j - 1) + side + 1;
      rows.push_back(onBoard("01_18_btn_" + twoDigits(k), room, board, side == 0 ? 152.0f : 872.0f, -10, z,
                             "00_box.mesh", "01_18_btn_s" + std::to_string(k), 0.8f, 0.4f, 0.8f, "01_18_az_btn.sc",
                             "btn_index=" + std::to_string(k)));
    }
  }
  rows.push_back(onBoard("01_18_portrait", room, board, 512, 20, -300, "00_box.mesh", "01_18_orlok_m", 6, 0.02f, 5.2f));
}

std::vector<Row> world2Rows() {
  std::vector<Row> rows = {
      // The cameras the story loads in rooms 24, 26 and 30 that no other part has.
      roomCamera("01_24_Camera01", 24),
      roomCamera("01_24_Camera03", 24),
      roomCamera("01_26_Camera03", 26),
      roomCamera("01_26_Camera04", 26),
      roomCamera("01_30_Camera01", 30),
      roomCamera("01_30_Camera02", 30),
  };
  addRoomObjects(rows);
  addRopes(rows);
  addFaces(rows);
  return rows;
}

}  // namespace

Part partWorld2() { return Part{world2Rows(), {}, {}}; }

}  // namespace loc1
}  // namespace kit

// Location 2's puzzle rooms 11 to 14: the gears, the rope and pegs, the jigsaw and the
// sorting board. Each board is a board node upright in front of its room's camera
// (pixelBoardPose), its script's object, and its pieces lie in it in the board's own units,
// the pointer's 1024 x 768 pixels (x = pixel x, z = -pixel y), each shown as a pixel: the
// boards' scripts place their pieces in those units.
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLocation = 2;

// An unlit material of the kit's white picture, tinted by `colour` ("r g b"); `blend` makes
// it drawn over what lies behind it.
std::string material(const std::string& name, const std::string& colour, bool blend = false) {
  return "material " + name + "\n{\n    technique\n    {\n        pass\n        {\n            lighting off\n" +
         (blend ? "            scene_blend add\n            depth_write off\n" : "") +
         "            texture_unit\n            {\n                texture 00_white.png\n"
         "                colour_op_ex modulate src_texture src_manual " +
         colour + "\n            }\n        }\n    }\n}\n\n";
}

// A node of the board `board` in room `room`.
Row onBoard(const std::string& name, int room, const char* board, Pose pose, const char* mesh = "00_box.mesh",
            const char* material = nullptr, const char* script = nullptr, const char* params = "") {
  return {keep(name), In::Dyn, room, "", mesh, material, script, params, pose, nullptr, board};
}

void addBasics(std::vector<Row>& rows, int room) {
  for (const Row& r : roomBasics(kLocation, room)) rows.push_back(r);
}

// The gears lie on the board's floor as the board starts them; the base places them again.
void addGears(std::vector<Row>& rows) {
  const int room = 11;
  addBasics(rows, room);
  const char* board = "02_11_rectbk";
  rows.push_back({board, In::Dyn, room, "", nullptr, nullptr, "02_11_base.sc", "", pixelBoardPose(room)});
  const float gear[6][4] = {{546, 0.5f, -506, 108}, {256, 0.4f, -519, 95}, {300, 0.3f, -528, 86},
                            {297, 0.2f, -538, 76},  {480, 0.1f, -552, 62}, {738, 0.0f, -561, 53}};
  for (int k = 0; k < 6; ++k) {
    const float d = gear[k][3] / 50.0f;  // a box as wide as the gear
    rows.push_back(onBoard("02_11_gear" + twoDigits(k + 1), room, board,
                           box(gear[k][0], gear[k][1], gear[k][2], d, 0.1f, d), "00_box.mesh", nullptr, "02_11_gear.sc",
                           keep("gear_index=" + std::to_string(k + 1))));
  }
}

// The pegs, the light behind the peg under the pointer, the eight ropes (a rope's bones
// reach its pegs in board units, so it stands at the board's origin) and the gauge.
void addPegs(std::vector<Row>& rows) {
  const int room = 12;
  addBasics(rows, room);
  const char* board = "02_12_rectbk";
  rows.push_back({board, In::Dyn, room, "", nullptr, nullptr, "02_12_base.sc", "", pixelBoardPose(room)});
  for (int j = 1; j <= 8; ++j)
    rows.push_back(onBoard("02_12_pipka_" + twoDigits(j), room, board, box(100.0f * j, 0, -100, 0.3f, 0.3f, 0.3f),
                           "00_box.mesh", nullptr, "02_12_az_pipka.sc", keep("pipka_index=" + std::to_string(j))));
  rows.push_back(onBoard("02_12_light", room, board, box(0, 20, 0, 0.6f, 0.02f, 0.6f), "00_box.mesh", "02_12_light"));
  for (int n = 1; n <= 8; ++n)
    rows.push_back(onBoard("02_12_rope_" + twoDigits(n), room, board, at(0, 10, 0), "00_rope.mesh",
                           keep("02_12_rope_" + twoDigits(n))));
  rows.push_back(
      onBoard("02_12_timeline", room, board, box(512, 0, -700, 1, 0.05f, 0.1f), "00_box.mesh", "02_12_gauge"));
}

// The nine parts stand in their listed side places until the base shuffles them.
void addJigsaw(std::vector<Row>& rows) {
  const int room = 13;
  addBasics(rows, room);
  const char* board = "02_13_base";
  rows.push_back({board, In::Dyn, room, "", nullptr, nullptr, "02_13_base.sc", "", pixelBoardPose(room)});
  const float side[9][2] = {{186, -178}, {207, -305}, {184, -452}, {198, -594}, {759, -147},
                            {832, -246}, {809, -373}, {842, -498}, {771, -605}};
  for (int k = 0; k < 9; ++k)
    rows.push_back(onBoard("02_13_part_" + twoDigits(k + 1), room, board, box(side[k][0], 0, side[k][1], 1, 0.1f, 1),
                           "00_box.mesh", nullptr, "02_13_part.sc", keep("part_index=" + std::to_string(k + 1))));
}

// The place zones behind the pieces (the base puts them on the grid), the sixteen pieces
// with their highlight companions, and the selection mark.
void addSorting(std::vector<Row>& rows) {
  const int room = 14;
  addBasics(rows, room);
  const char* board = "02_14_base";
  rows.push_back({board, In::Dyn, room, "", nullptr, nullptr, "02_14_base.sc", "", pixelBoardPose(room)});
  for (int p = 1; p <= 25; ++p) {
    if (p == 3 || p == 11 || p == 13 || p == 15 || p == 23) continue;
    rows.push_back(onBoard("02_14_az_place" + twoDigits(p), room, board, box(0, 0, 0, 0.9f, 0.05f, 0.9f), "00_box.mesh",
                           nullptr, "02_14_az_place.sc", keep("place_index=" + std::to_string(p))));
  }
  for (int g = 1; g <= 4; ++g) {
    for (int k = 1; k <= 4; ++k) {
      const std::string name = "02_14_item" + std::to_string(g) + "_" + std::to_string(k);
      rows.push_back(onBoard(name, room, board, box(0, 0, 0, 0.6f, 0.3f, 0.6f), "00_box.mesh",
                             keep("02_14_group" + std::to_string(g))));
      rows.push_back(
          onBoard(name + "s", room, board, box(0, 0, 0, 0.7f, 0.32f, 0.7f), "00_box.mesh", keep(name + "_screen")));
    }
  }
  rows.push_back(
      onBoard("02_14_item_select", room, board, box(0, 0, 0, 0.95f, 0.02f, 0.95f), "00_box.mesh", "02_14_select"));
}

void writeMaterials(const std::string& folder) {
  std::string m = "// The puzzle boards of rooms 11 to 14.\n\n";
  m += material("02_12_light", "1 1 0.6", true);
  for (int n = 1; n <= 8; ++n) m += material("02_12_rope_" + twoDigits(n), "0.8 0.6 0.3");
  m += material("02_12_gauge", "0.9 0.3 0.2");
  const char* groups[4] = {"0.9 0.3 0.3", "0.3 0.9 0.3", "0.3 0.3 0.9", "0.9 0.9 0.3"};
  for (int g = 1; g <= 4; ++g) {
    m += material("02_14_group" + std::to_string(g), groups[g - 1]);
    for (int k = 1; k <= 4; ++k)
      m += material("02_14_item" + std::to_string(g) + "_" + std::to_string(k) + "_screen", "1 1 1", true);
  }
  m += material("02_14_select", "1 1 1", true);
  writeText(folder + "/02_puzzles_boards.material", m);
}

Part boards() {
  Part part;
  addGears(part.rows);
  addPegs(part.rows);
  addJigsaw(part.rows);
  addSorting(part.rows);
  part.files = writeMaterials;
  return part;
}

const RegisterPart kBoards(kLocation, 300, &boards);

}  // namespace
}  // namespace loc
}  // namespace kit

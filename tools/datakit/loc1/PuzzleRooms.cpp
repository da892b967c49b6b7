// Location 1's fixture: the puzzle rooms. Room 19's map board and room 21's silhouettes
// board each stand upright in front of their room's camera (x = roomX), their pieces laid
// out in the board's own units, the pointer's 1024 x 768 pixels, each shown as a pixel so
// that a carried piece keeps under the pointer.
#include <string>

#include "Kit.h"
#include "loc1/Parts.h"

namespace kit {
namespace loc1 {
namespace {

// An unlit material of the kit's white picture, tinted and blended by its alpha.
std::string blended(const std::string& name, const std::string& colour) {
  return "material " + name +
         "\n{\n    technique\n    {\n        pass\n        {\n            lighting off\n"
         "            scene_blend alpha_blend\n            depth_write off\n"
         "            texture_unit\n            {\n                texture 00_white.png\n"
         "                colour_op_ex modulate src_texture src_manual " +
         colour + "\n            }\n        }\n    }\n}\n\n";
}

void writeMaterials(const std::string& folder) {
  std::string m = "// The map and the silhouettes boards.\n\n";
  m += blended("01_19_pc", "0.8 0.7 0.5");
  m += blended("01_19_arrow", "1 0.2 0.2");
  m += blended("01_19_map_trans", "0.9 0.8 0.6");
  m += blended("01_21_item", "0.6 0.6 0.9");
  m += blended("01_21_sil", "0.2 0.2 0.2");
  writeText(folder + "/01_puzzles_boards.material", m);
}

void addMap(std::vector<Row>& rows) {
  const int room = 19;
  rows.push_back({"01_19_rectbk", In::Dyn, room, "", nullptr, nullptr, "01_19_base.sc", "", pixelBoardPose(room)});
  // The whole map, behind the pieces; it fades in once they are all in place.
  rows.push_back({"01_19_map", In::Dyn, room, "", "00_box.mesh", "01_19_map_trans", nullptr, "",
                  box(512, 40, -384, 10.24f, 0.05f, 7.68f), nullptr, "01_19_rectbk"});
  rows.push_back({"01_19_arrow", In::Dyn, room, "", "00_box.mesh", "01_19_arrow", nullptr, "",
                  box(0, -20, 0, 0.2f, 0.05f, 0.2f), nullptr, "01_19_rectbk"});
  // The base lays the pieces out; each carries its click zone just in front of it.
  for (int n = 1; n <= 22; ++n) {
    const char* piece = keep("01_19_pc" + twoDigits(n));
    rows.push_back({piece, In::Dyn, room, "", "00_box.mesh", "01_19_pc", nullptr, "", box(0, 0, 0, 0.7f, 0.1f, 0.5f),
                    nullptr, "01_19_rectbk"});
    rows.push_back({keep("01_19_az_pc" + twoDigits(n)), In::Dyn, room, "", "00_box.mesh", nullptr, "01_19_pc.sc",
                    keep("pc_index=" + std::to_string(n)), at(0, -60, 0), nullptr, piece});
  }
}

void addSilhouettes(std::vector<Row>& rows) {
  const int room = 21;
  const char* names[12] = {"amulet_01", "amulet_02", "amulet_03", "bottle_01", "bottle_02", "bottle_03",
                           "dagger_01", "dagger_02", "garlic_01", "garlic_02", "kol_01",    "kol_02"};
  rows.push_back({"01_21_Camera01", In::Static, room, "camera", nullptr, nullptr, nullptr, "", at(roomX(room), 0, 0)});
  rows.push_back({"01_21_base", In::Dyn, room, "", nullptr, nullptr, "01_21_base.sc", "", kAt0});
  rows.push_back({"01_21_board", In::Dyn, room, "", nullptr, nullptr, nullptr, "", pixelBoardPose(room)});
  // Until the new game lays the board out, object k and its silhouette stand in place k + 1.
  const float x[6] = {190, 319, 448, 577, 706, 835};
  for (int k = 0; k < 12; ++k) {
    const float px = x[k % 6];
    rows.push_back({keep(std::string("01_21_") + names[k]), In::Dyn, room, "", "00_box.mesh", "01_21_item",
                    "01_21_az_item.sc", keep("index=" + std::to_string(k + 1)),
                    box(px, 0, k < 6 ? -128.0f : -640.0f, 0.8f, 0.1f, 0.8f), nullptr, "01_21_board"});
    rows.push_back({keep(std::string("01_21_") + names[k] + "_m"), In::Dyn, room, "", "00_box.mesh", "01_21_sil",
                    nullptr, "", box(px, 20, k < 6 ? -264.0f : -522.0f, 0.9f, 0.05f, 0.9f), nullptr, "01_21_board"});
  }
}

}  // namespace

Part partPuzzles() {
  Part part;
  addMap(part.rows);
  addSilhouettes(part.rows);
  part.files = writeMaterials;
  return part;
}

}  // namespace loc1
}  // namespace kit

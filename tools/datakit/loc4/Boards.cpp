// Location 4's fixture: the boards of rooms 09 and 10. The wires board stands upright in
// front of room 09's camera with its 57 tiles in rows of ten; room 10 holds the camera rig
// of the filming scene, the masked rival with his head bone and his two talks, the bats,
// the recording light and the two edge arrows.
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 4;

void addWires(Part& part) {
  const int room = 9;
  for (const Row& r : roomBasics(kLoc, room)) part.rows.push_back(r);
  part.rows.push_back({"04_09_base", In::Dyn, room, "", nullptr, nullptr, "04_09_base.sc", "", kAt0});
  part.rows.push_back({"04_09_board", In::Dyn, room, "", nullptr, nullptr, nullptr, "", boardPose(room)});
  // A wire runs off one side of each tile: a long thin box beside the square one shows the
  // tile's turn.
  for (int n = 1; n <= 57; ++n) {
    const float x = 152.0f + 80.0f * static_cast<float>((n - 1) % 10);
    const float z = -154.0f - 92.0f * static_cast<float>((n - 1) / 10);
    const char* tile = keep("04_09_wire_" + twoDigits(n));
    part.rows.push_back({tile, In::Dyn, room, "", "00_box.mesh", "04_09_wire", "04_09_wire.sc",
                         keep("index=" + std::to_string(n)), box(x, 0, z, 0.6f, 0.1f, 0.6f), nullptr, "04_09_board"});
  }
  // The room background of room 02 that the mended wires light up.
  part.rows.push_back({"04_02_rectbk", In::Dyn, 2, "", nullptr, nullptr, "04_02_bk.sc", "", kAt0});
}

void addFilming(Part& part) {
  const int room = 10;
  const float x = roomX(room);
  for (const Row& r : roomBasics(kLoc, room)) part.rows.push_back(r);
  part.rows.push_back({"04_10_base", In::Dyn, room, "", nullptr, nullptr, "04_10_base.sc", "", kAt0});
  // The rig's bone carries the camera in skeleton units; the rig stays at the origin.
  part.rows.push_back({"00_cam_move2", In::Dyn, room, "", "00_cam_rig.mesh", nullptr, nullptr, "", kAt0});
  part.rows.push_back({"06_rival", In::Dyn, room, "T_ANIM_OBJ", "06_rival.mesh", nullptr, nullptr, "", at(x, 300, 0),
                       "06_rival_dlg.skeleton:dlg1,06_rival_dlg.skeleton:dlg2"});
  part.rows.push_back(
      {"04_10_mask", In::Dyn, room, "", "00_box.mesh", "04_10_mask", nullptr, "", box(x, 280, 60, 0.2f, 0.1f, 0.2f)});
  for (int n = 1; n <= 3; ++n)
    part.rows.push_back({keep("04_10_bat" + std::to_string(n)), In::Dyn, room, "", "00_box.mesh", "04_10_bat", nullptr,
                         "", box(x - 200 + 100 * n, 350, 150, 0.1f, 0.05f, 0.3f)});
  part.rows.push_back({"04_10_rec", In::Dyn, room, "", "00_box.mesh", "04_10_rec", nullptr, "",
                       box(x + 200, 200, 150, 0.1f, 0.1f, 0.1f)});
  part.rows.push_back({"04_10_arrow_l", In::Dyn, room, "", "00_box.mesh", "04_10_arrowl", nullptr, "",
                       box(x - 250, 200, 0, 0.2f, 0.05f, 0.2f)});
  part.rows.push_back({"04_10_arrow_r", In::Dyn, room, "", "00_box.mesh", "04_10_arrowr", nullptr, "",
                       box(x + 250, 200, 0, 0.2f, 0.05f, 0.2f)});
}

void writeFiles(const std::string& folder) {
  std::string m = "// The wires board and the filming room of location 4.\n\n";
  m += tintedMaterial("04_09_wire", "0.7 0.5 0.2");
  m += tintedMaterial("04_10_mask", "0.9 0.9 0.9");
  m += tintedMaterial("04_10_bat", "0.2 0.2 0.2");
  m += tintedMaterial("04_10_rec", "1 0 0");
  m += tintedMaterial("04_10_arrowl", "0.5 0.5 0.5");
  m += tintedMaterial("04_10_arrowr", "0.5 0.5 0.5");
  writeText(folder + "/04_boards.material", m);
  // The rival's own rig, and his two talks in a file of their own that the entity links. The
  // dialog animations move the first three bones (body, its swing, the mouth).
  const std::vector<std::string> bones = {"06_rival_Bip01", "06_rival_Bip01_Spine", "06_rival_rot_01",
                                          "06_rival_Bip01_Head"};
  writeBoneRig(folder, "06_rival", bones, {}, true);
  writeBoneRig(folder, "06_rival_dlg", bones, {{"dlg1", 2.0f}, {"dlg2", 2.0f}}, false);
}

Part boards() {
  Part part;
  addWires(part);
  addFilming(part);
  part.files = writeFiles;
  return part;
}

const RegisterPart reg(kLoc, 120, &boards);

}  // namespace
}  // namespace loc
}  // namespace kit

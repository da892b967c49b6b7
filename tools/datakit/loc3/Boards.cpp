// Location 3's puzzle rooms 6 and 7: the assembly board and the mirror board. Each board is
// a board node upright in front of its room's camera, its script's object, and its pieces
// lie in it in the board's own units, x to the right and z upwards. The boards' scripts move
// a piece by the pointer's pixels: one unit a pixel on the mirror board, one unit for 1.19
// pixels on the assembly board. So that a carried piece stays under the pointer, each board
// is scaled so that a unit shows as that many pixels about the middle of the view (the view
// leans a little, so a unit shows some 10 per cent larger at the top of the view than at its
// bottom), with the middle of its pieces there.
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "sc-hdr/tables/Assembly.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLocation = 3;

// A board of boardPose shows about 0.70 pixels a unit about the view's middle, where its
// point (512, -384) shows.
constexpr float kBoardPosePixels = 0.70f;

// The board of `room` whose point (x, z) shows at the middle of the view and a unit there as
// `pixels` pixels.
Pose boardShown(int room, float pixels, float x, float z) {
  const Pose b = boardPose(room);
  const float s = kBoardScale * pixels / kBoardPosePixels;
  return box(b.x + 512 * kBoardScale - x * s, b.y, b.z - 384 * kBoardScale - z * s, s, s, s);
}

// Where the twelve shards lie when the room is entered: around the lower half of the board,
// apart from each other and from the mirror's place at (384, -165).
constexpr float kShardStarts[12][2] = {{150, -420}, {260, -560}, {380, -660}, {520, -600}, {650, -660}, {780, -560},
                                       {880, -420}, {720, -420}, {580, -450}, {440, -420}, {280, -360}, {860, -250}};

void addBasics(std::vector<Row>& rows, int room) {
  for (const Row& r : roomBasics(kLocation, room)) rows.push_back(r);
}

// A piece of a board: a box with the piece script and its number in `key`.
Row piece(const std::string& name, int room, const char* board, Pose pose, const char* script, const char* key,
          int number) {
  return {keep(name),    In::Dyn, room,   "",
          "00_box.mesh", nullptr, script, keep(std::string(key) + "=" + std::to_string(number)),
          pose,          nullptr, board};
}

// The eleven parts stand where the base starts them (it places them again).
void addAssembly(std::vector<Row>& rows) {
  const int room = 6;
  addBasics(rows, room);
  const char* board = "03_06_base";
  rows.push_back({board, In::Dyn, room, "", nullptr, nullptr, "03_06_base.sc", "",
                  boardShown(room, kAssemblyPixelsPerUnit, 502, -378)});
  for (int k = 0; k < kAssemblyPartCount; ++k)
    rows.push_back(piece("03_06_part" + twoDigits(k + 1), room, board,
                         box(kAssemblyParts[k].startX, 0, kAssemblyParts[k].startZ, 0.3f, 0.1f, 0.3f), "03_06_part.sc",
                         "part_index", k + 1));
}

// The shards at their start places, and the whole mirror at their common place, in front
// of them, drawn see-through by its material's alpha.
void addMirror(std::vector<Row>& rows) {
  const int room = 7;
  addBasics(rows, room);
  const char* board = "03_07_base";
  rows.push_back({board, In::Dyn, room, "", nullptr, nullptr, "03_07_base.sc", "", boardShown(room, 1, 512, -400)});
  for (int k = 0; k < 12; ++k)
    rows.push_back(piece("03_07_mirror_p" + twoDigits(k + 1), room, board,
                         box(kShardStarts[k][0], 0, kShardStarts[k][1], 0.4f, 0.1f, 0.4f), "03_07_mirror_p.sc", "index",
                         k + 1));
  rows.push_back({"03_07_mirror_whole", In::Dyn, room, "", "00_box.mesh", "03_07_mirror", nullptr, "",
                  box(384, 10, -165, 1.2f, 0.02f, 1.2f), nullptr, board});
}

void writeMaterials(const std::string& folder) {
  writeText(folder + "/03_puzzles_boards.material",
            "// The puzzle boards of rooms 6 and 7.\n\n"
            "material 03_07_mirror\n{\n    technique\n    {\n        pass\n        {\n"
            "            lighting off\n            scene_blend alpha_blend\n            depth_write off\n"
            "            texture_unit\n            {\n                texture 00_white.png\n"
            "                colour_op_ex modulate src_texture src_manual 0.7 0.85 1\n"
            "            }\n        }\n    }\n}\n");
}

Part boards() {
  Part part;
  addAssembly(part.rows);
  addMirror(part.rows);
  part.files = writeMaterials;
  return part;
}

const RegisterPart kBoards(kLocation, 300, &boards);

}  // namespace
}  // namespace loc
}  // namespace kit

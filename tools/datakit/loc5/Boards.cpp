// Location 5's fixture: the boards of rooms 12 to 14, each upright in front of its room's
// camera with its pieces as children, in the board's 1024 x 768 units. Room 12: the large
// card, its error copy, nine small cards with their click zones and the bar; room 13: the
// twenty pills and the cup; room 14: 36 slots (picture and back) and 36 loose signs. The
// pictures are flat colours.
#include <string>

#include "Kit.h"
#include "LocRows.h"
#include "loc5/Signs.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 5;

// A picture colour of n (1 and up), well apart from its neighbours.
std::string colourOf(int n) {
  const char* colours[] = {"0.9 0.2 0.2", "0.2 0.9 0.2", "0.2 0.2 0.9", "0.9 0.9 0.2", "0.9 0.2 0.9",
                           "0.2 0.9 0.9", "0.9 0.6 0.2", "0.5 0.2 0.9", "0.6 0.6 0.6"};
  return colours[(n - 1) % 9];
}

Row onBoard(const char* object, int room, const char* mesh, const char* material, const char* script,
            const char* params, Pose pose, const char* board) {
  return {object, In::Dyn, room, "", mesh, material, script, params, pose, nullptr, board};
}

void addMemory(Part& part) {
  const int room = 12;
  const char* board = "05_12_board";
  for (const Row& r : roomBasics(kLoc, room)) part.rows.push_back(r);
  part.rows.push_back({"05_12_base", In::Dyn, room, "", nullptr, nullptr, "05_12_base.sc", "", kAt0});
  part.rows.push_back({board, In::Dyn, room, "", nullptr, nullptr, nullptr, "", boardPose(room)});
  part.rows.push_back(onBoard("05_12_card", room, "00_box.mesh", "05_12_card1", nullptr, "",
                              box(512, 0, -360, 2.4f, 0.05f, 2.4f), board));
  part.rows.push_back(onBoard("05_12_card_er", room, "00_box.mesh", "05_12_card1", nullptr, "",
                              box(0, -10, 0, 1.0f, 0.05f, 1.0f), board));
  // Each small card's click zone lies just behind it: the card shows, the zone is picked.
  for (int n = 1; n <= 9; ++n) {
    const float x = 312.0f + 200.0f * static_cast<float>((n - 1) % 3);
    const float z = -160.0f - 200.0f * static_cast<float>((n - 1) / 3);
    part.rows.push_back(onBoard(keep("05_12_card" + std::to_string(n) + "s"), room, "00_box.mesh",
                                keep("05_12_card" + std::to_string(n)), nullptr, "", box(x, 0, z, 1.5f, 0.05f, 1.5f),
                                board));
    part.rows.push_back(onBoard(keep("05_12_az_card" + std::to_string(n) + "s"), room, "00_box.mesh", "05_12_zone",
                                "05_12_az_card.sc", keep("index=" + std::to_string(n)),
                                box(x, 20, z, 1.5f, 0.02f, 1.5f), board));
  }
  part.rows.push_back(onBoard("05_12_timeline", room, "00_box.mesh", "05_12_timeline", nullptr, "",
                              box(512, 0, -730, 8.0f, 0.05f, 0.3f), board));
}

void addPills(Part& part) {
  const int room = 13;
  const char* board = "05_13_board";
  for (const Row& r : roomBasics(kLoc, room)) part.rows.push_back(r);
  part.rows.push_back({"05_13_base", In::Dyn, room, "", nullptr, nullptr, "05_13_base.sc", "", kAt0});
  part.rows.push_back({board, In::Dyn, room, "", nullptr, nullptr, nullptr, "", boardPose(room)});
  // The base lays the pills out; until then they stand in a row.
  for (int n = 1; n <= 20; ++n)
    part.rows.push_back(onBoard(keep("05_13_pill_" + twoDigits(n)), room, "00_box.mesh",
                                keep("05_13_pill" + std::to_string((n - 1) / 4 + 1)), "05_13_pill.sc",
                                keep("index=" + std::to_string(n)),
                                box(40.0f * static_cast<float>(n), 0, -300, 0.3f, 0.1f, 0.3f), board));
  part.rows.push_back(onBoard("05_13_cup", room, "00_box.mesh", "05_13_cup1", nullptr, "",
                              box(512, 10, -900, 1.2f, 0.05f, 1.2f), board));
  part.rows.push_back(onBoard("05_13_cup_up", room, "00_box.mesh", "05_13_cup1u", nullptr, "",
                              box(0, -10, 60, 1.0f, 1.0f, 0.3f), "05_13_cup"));
}

void addSigns(Part& part) {
  const int room = 14;
  const char* board = "05_14_board";
  for (const Row& r : roomBasics(kLoc, room)) part.rows.push_back(r);
  part.rows.push_back({"05_14_base", In::Dyn, room, "", nullptr, nullptr, "05_14_base.sc", "", kAt0});
  part.rows.push_back({board, In::Dyn, room, "", nullptr, nullptr, nullptr, "", signsBoardPose()});
  // The base places the slots and deals the signs.
  for (int n = 1; n <= 36; ++n) {
    part.rows.push_back(onBoard(keep("05_14_sign_" + twoDigits(n)), room, "00_box.mesh", "05_14_sign1", "05_14_sign.sc",
                                keep("sign_index=" + std::to_string(n)), box(0, -10, 0, 0.24f, 0.05f, 0.3f), board));
    part.rows.push_back(onBoard(keep("05_14_signg_" + twoDigits(n)), room, "00_box.mesh", "05_14_sign1", nullptr, "",
                                box(0, 0, 0, 0.24f, 0.05f, 0.3f), board));
    part.rows.push_back(onBoard(keep("05_14_signb_" + twoDigits(n)), room, "00_box.mesh", "05_14_back", nullptr, "",
                                box(0, 0, 0, 0.27f, 0.05f, 0.33f), board));
  }
}

void writeFiles(const std::string& folder) {
  std::string m = "// The memory, pills and signs boards of location 5.\n\n";
  for (int n = 1; n <= 9; ++n) m += tintedMaterial("05_12_card" + std::to_string(n), colourOf(n));
  m += tintedMaterial("05_12_zone", "1 1 1");
  m += tintedMaterial("05_12_timeline", "0.9 0.8 0.2");
  for (int n = 1; n <= 5; ++n) {
    m += tintedMaterial("05_13_pill" + std::to_string(n), colourOf(n));
    m += tintedMaterial("05_13_cup" + std::to_string(n), colourOf(n));
    m += tintedMaterial("05_13_cup" + std::to_string(n) + "u", colourOf(n));
  }
  for (int n = 1; n <= 4; ++n) m += tintedMaterial("05_14_sign" + std::to_string(n), colourOf(n));
  m += tintedMaterial("05_14_back", "0.3 0.3 0.3");
  writeText(folder + "/05_boards.material", m);
}

Part boards() {
  Part part;
  addMemory(part);
  addPills(part);
  addSigns(part);
  part.files = writeFiles;
  return part;
}

const RegisterPart reg(kLoc, 120, &boards);

}  // namespace
}  // namespace loc
}  // namespace kit

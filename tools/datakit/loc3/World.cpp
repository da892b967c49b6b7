// Location 3's fixture: what its story finds and walks through beyond the rooms of the other
// parts. The pieces that the scenario hides, shows and has the player pick in rooms 03 to 05
// (the steps, the clock's hands and numbers, the mirror's shards and keys), each a small box
// with its pick zone in front of it; the covers over a number each (the flail, the ball) and
// over a shard or a key (the scroll, the poster, the picture, the plank); the ways between the
// rooms (room 01 to room 02, room 02 to rooms 04 and 05, each back by an exit, and room 03
// back to room 01); the lights of the rooms that the camera manager shows; the objects the
// panel threads wait for; the voices and texts of the location's dialogs and its effect
// sounds "03_NN".
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "ZoneRows.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 3;

void addPieces(std::vector<Row>& rows, int room, const std::vector<const char*>& names, float z) {
  loc::addPieces(rows, kLoc, room, roomX(room), names, z);
}
void addCover(std::vector<Row>& rows, int room, const char* name, const char* piece) {
  loc::addCover(rows, kLoc, room, name, piece, roomX(room));
}

// An exit of rooms 01 and 02, which share x 0: room 01's things stand left of the middle,
// room 02's right of it.
Row sharedGroundExit(const char* name, int from, int to, float x) {
  Row r = roomExit(name, from, to);
  r.pose.x = x;
  return r;
}

// The lights the camera manager hides and shows by room: plain nodes.
void addLights(std::vector<Row>& rows) {
  const std::vector<std::pair<const char*, std::vector<const char*>>> rooms = {
      {"03_01_", {"Direct01", "Direct02", "Spot01", "Spot02"}},
      {"03_02_", {"Spot01", "Spot02", "Spot03", "Direct02"}},
      {"03_08_", {"Direct01", "Spot01", "Spot02", "Spot03"}},
  };
  for (const auto& room : rooms)
    for (const char* l : room.second)
      rows.push_back({keep(std::string(room.first) + l), In::Start, 0, "", nullptr, nullptr, nullptr, "", kAt0});
}

void writeSounds(const std::string& folder) {
  // "03_08" is the location sounds' own.
  for (int n = 1; n <= 15; ++n)
    if (n != 8) writeToneOgg(folder + "/03_" + twoDigits(n) + ".ogg", 0.5, 380.0 + 15.0 * n, 0.3f);
}

Part world() {
  Part p;
  std::vector<Row>& rows = p.rows;
  // Room 03: four numbers and a hand; a shard and two keys, one under the scroll.
  addPieces(rows, 3, {"wnum_04", "wnum_05", "wnum_08", "wnum_11", "arrow_01"}, 40);
  addPieces(rows, 3, {"mirr_01", "mkey_01", "mkey_02"}, 130);
  addCover(rows, 3, "scroll", "mkey_01");
  // Room 04: two steps and five numbers, one under the flail; four shards, under the poster
  // and the picture two of them, and two keys.
  addPieces(rows, 4, {"ladder_01", "ladder_02", "wnum_01", "wnum_02", "wnum_03", "wnum_10", "wnum_13"}, 40);
  addPieces(rows, 4, {"mirr_02", "mirr_03", "mirr_04", "mirr_05", "mkey_03", "mkey_04"}, 130);
  addCover(rows, 4, "flail", "wnum_02");
  addCover(rows, 4, "poster", "mirr_02");
  addCover(rows, 4, "picture", "mirr_04");
  // Room 05: three steps, four numbers (one under the ball) and a hand; five shards (one under
  // the plank) and a key.
  addPieces(rows, 5, {"ladder_03", "ladder_04", "ladder_05", "wnum_06", "wnum_07", "wnum_09", "wnum_12", "arrow_02"},
            40);
  addPieces(rows, 5, {"mirr_06", "mirr_07", "mirr_08", "mirr_09", "mirr_10", "mkey_05"}, 130);
  addCover(rows, 5, "ball", "wnum_12");
  addCover(rows, 5, "plank", "mirr_09");

  // The ways: room 01 to room 02 and back, room 02 on to rooms 04 and 05 and their exits
  // back; room 03, which the steps lead to, back to room 01.
  rows.push_back(sharedGroundExit("03_01_exit_02", 1, 2, -60));
  rows.push_back(sharedGroundExit("03_02_exit_01", 2, 1, 60));
  rows.push_back(sharedGroundExit("03_02_exit_04", 2, 4, 130));
  rows.push_back(sharedGroundExit("03_02_exit_05", 2, 5, 200));
  rows.push_back(roomExit("03_03_exit_01", 3, 1));
  rows.push_back(roomExit("03_04_exit_02", 4, 2));
  rows.push_back(roomExit("03_05_exit_02", 5, 2));

  addLights(rows);
  // What the panel's threads wait for.
  for (const char* o : {"03_inv_off", "03_inv_on"})
    rows.push_back({o, In::Start, 0, "", nullptr, nullptr, nullptr, "", kAt0});
  p.files = writeSounds;
  return p;
}

Part voices() {
  return dialogVoicesPart(kLoc, {"The clock has stopped.", "Its hands are gone.", "A mirror, and it is locked.",
                                 "Steps would help here.", "The glass is in pieces.", "I should look around."});
}

const RegisterPart kWorld(kLoc, 110, &world);
const RegisterPart kVoices(kLoc, 125, &voices);

}  // namespace
}  // namespace loc
}  // namespace kit

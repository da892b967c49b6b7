// Location 1's replays as the tests see them: the room moves that the camera manager logs,
// read back from a game log, and the moves of the kit's rooms replay.
#pragma once

#include "GameRunner.h"
#include "Loc1Menu.h"
#include "Loc1Start.h"
#include "TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tb {

// The moves in their order: 8RRCC from a passage or a task, 8RRC from an exit (room RR,
// camera C or CC); the manager's other values are left out.
inline std::vector<int> roomMoves(const std::string& log) {
  std::vector<int> moves;
  const std::string head = "\nCAM_MOVE PARAM: ";
  for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1)) {
    const int move = std::atoi(log.c_str() + at + head.size());
    if ((move >= 80000 && move < 90000) || (move >= 8000 && move < 9000)) moves.push_back(move);
  }
  return moves;
}

// "rooms.game.env": 01 to 02 and back, 02 again; then 03, 12 and 06, each left by its exit.
inline const std::vector<int> kRoomsReplayMoves = {80201, 80101, 80201, 80301, 8201, 81201, 8201, 80601, 8201};

// The objects that entering the rooms of the rooms replay looks up (the room scripts of
// rooms 03, 06 and 12): stand-ins (see standIn) for those that the fixture's scenes do not
// carry yet, so that the replay's log stays clean until they come.
inline std::string roomsReplayStandIns() {
  std::string scenes;
  for (const auto& e : std::filesystem::directory_iterator(std::string(KRO_BINARY_DIR) + "/loc1"))
    if (e.path().extension() == ".scene") scenes += kt::readFile(e.path().string());
  std::string nodes;
  for (const char* name : {"01_03_death", "01_06_az_director", "01_12_az_admin"})
    if (scenes.find("<node name=\"" + std::string(name) + "\"") == std::string::npos) nodes += standIn(name);
  return nodes;
}

// Location 1 as location 3 leaves it, where chapter 2's replay starts: a new game's state at
// story step 20, the ready profile's name as the front end set it.
inline std::map<std::string, std::string> chapter2StartVars() {
  std::map<std::string, std::string> vars = loc1StartVars("100");
  vars["var.game_progress"] = "20";
  vars["opt.load_from_save"] = "0";
  vars["var.name"] = kReadyProfileName;
  return vars;
}

// The room moves of chapter 2's replay: room 02, the faces (room 18 between visits to the dialog
// room 31), the stairs to rooms 12, 14, 15 and 16 and back, the dialog before the
// silhouettes (31, 21) and after them (30), the office and room 26's dialog, the gallery's
// rooms 07 and 08, back through room 02 and the office to room 07, whose cover's close-up the
// back button leaves into the office; the pictures' dialog of room 26 (the stake's scene of
// room 28 turns its own camera), the gallery again to room 09, room 10 twice (each close-up
// left by the back button into room 09), room 11, room 02, the back door to the map board of
// room 19 and the car of room 20.
inline const std::vector<int> kChapter2Moves = {
    8201, 83101, 81801, 83101, 81201, 81401, 81501, 81601, 81201, 8201,  83101, 82101, 83001, 80601, 82604, 8701, 8801,
    8201, 80601, 8701,  80601, 82603, 8701,  8801,  8901,  81001, 80901, 81001, 80901, 81101, 8201,  81901, 82001};
// Where the silhouettes board of room 21 is over: the move to the dialog of room 30 after it.
constexpr std::size_t kChapter2MovesPastSilhouettes = 13;

}  // namespace tb

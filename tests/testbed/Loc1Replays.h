// Location 1's replays as the tests see them: the room moves that the camera manager logs,
// read back from a game log, and the moves of the kit's rooms replay.
#pragma once

#include "GameRunner.h"
#include "TestSupport.h"

#include <cstdlib>
#include <filesystem>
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

}  // namespace tb

// How the location-1 tests start the game: location 1, room 01 and its first camera, at
// story step 30, sparkle feedback on, the hero standing where a restored game puts him.
#pragma once

#include <map>
#include <string>

namespace tb {

inline std::map<std::string, std::string> loc1StartVars(const std::string& gameState = "0") {
  return {{"opt.game_state", gameState}, {"var.cur_loc", "1"},         {"var.cur_room", "1"},
          {"var.cur_cam", "1"},          {"var.game_progress", "30"}, {"opt.load_from_save", "1"},
          {"var.az_sparkle", "1"}};
}

}  // namespace tb

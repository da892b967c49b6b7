// How a test starts the game on a location of the game folder: the location, its room and
// the room's first camera, the story step, sparkle feedback on, restored as from a save (the
// hero standing where a restored game puts him). The start scene is made from that
// location's "LL_location_start.scene".
#pragma once

#include <map>
#include <string>

namespace tb {

inline std::map<std::string, std::string> locStartVars(int location, int room, int progress,
                                                       const std::string& gameState = "0") {
  return {{"opt.game_state", gameState},
          {"var.cur_loc", std::to_string(location)},
          {"var.cur_room", std::to_string(room)},
          {"var.cur_cam", "1"},
          {"var.game_progress", std::to_string(progress)},
          {"opt.load_from_save", "1"},
          {"var.az_sparkle", "1"}};
}

}  // namespace tb

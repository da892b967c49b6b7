// Location 3's replay as the tests see it: the start where location 1's first chapter leaves
// the story for location 3, and the moves of the story among the player's own.
#pragma once

#include "GameRunner.h"
#include "Loc1Menu.h"
#include "LocStart.h"

#include <map>
#include <string>
#include <vector>

namespace loc3 {

// Location 3 as location 1's first chapter leaves the game: a new game's state at story
// step 7 in room 01 (the clock's creation raises it to 10), the ready profile's name as the
// front end set it; the set-up before the location's objects, as when the game comes from
// location 1.
inline std::map<std::string, std::string> startVars() {
  std::map<std::string, std::string> vars = tb::locStartVars(3, 1, 7, "100");
  vars["opt.load_from_save"] = "0";
  vars["var.name"] = tb::kReadyProfileName;
  vars[tb::kSetupFirst] = "1";
  return vars;
}

// The moves the story makes, in this order among the player's own: the clock to the assembly
// board (room 06) and the board back to room 02, the scenario's rooms 08 and 02, the mirror to
// the mirror board (room 07) and the board back to room 01.
inline const std::vector<int> kStoryMoves = {80601, 80201, 80801, 80201, 80701, 80101};

// Whether `wanted` are among `moves` in their order.
inline bool inOrderAmong(const std::vector<int>& moves, const std::vector<int>& wanted) {
  size_t next = 0;
  for (int m : moves)
    if (next < wanted.size() && m == wanted[next]) ++next;
  return next == wanted.size();
}

// The tutorial looks up location 1's plate and papers wherever it is created; elsewhere they
// are missing.
inline const std::vector<std::string> kTutorialLookups = {"Can't find object [01_03_az_plate] by name!",
                                                          "Can't find object [01_05_az_papers] by name!"};

}  // namespace loc3

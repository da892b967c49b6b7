// Chapter 3 of location 1 as its tests start it: the game variables of a game that has
// come back to location 1 at progress 42, and the moves and ends the chapter makes.
#pragma once

#include "GameRunner.h"
#include "Loc1Menu.h"
#include "Loc1Replays.h"
#include "TestSupport.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tb {

// Location 1, room 01, at progress 42, not restored: the scenario hides and shows the
// chapter's objects. The profile's name is a game variable as the menu's load leaves it.
inline std::map<std::string, std::string> chapter3StartVars(const std::string& name) {
  return {{"opt.game_state", "100"},   {"var.cur_loc", "1"},        {"var.cur_room", "1"},   {"var.cur_cam", "1"},
          {"var.game_progress", "42"}, {"opt.load_from_save", "0"}, {"var.az_sparkle", "1"}, {"var.name", name}};
}

// The room moves of chapter 3's replay: room 02, the first dialog (24) and back, rooms 03
// and 04 (through the chest), the second dialog, room 12 and on to 13, 15 and 16, the last
// dialog and the photograph of room 27, room 02 and the car of room 20.
inline const std::vector<int> kChapter3Moves = {80201, 82401, 80301, 8201, 80401, 8201,  82403, 81201,
                                                81301, 81501, 81601, 8201, 82403, 82701, 80201, 82001};

// What the chapter leaves, read through `var`: the progress, the chest, and the items of
// the chapter that the game does not have as picked.
struct Chapter3End {
  int progress = 0;
  int chestOpened = 0;
  std::string itemsNotPicked;
};

inline Chapter3End chapter3End(const std::function<int(const std::string&)>& var) {
  Chapter3End end;
  end.progress = var("game_progress");
  end.chestOpened = var("01_02_opened");
  for (int item : {102, 132, 133, 134, 135, 136, 137, 138, 140, 141})
    if (var("item" + std::to_string(item)) != 1) end.itemsNotPicked += " " + std::to_string(item);
  return end;
}

}  // namespace tb

// Read-out of the ropes board of room 17 (01_17_base), for the tests where what the game
// shows (the ropes' bones, the lights' colours, what the stand-ins heard) does not tell
// it: a copy of the board's state as it is now, none when the object is missing or runs
// another script. No script class is declared here.
#pragma once

#include "probes/Loc1.h"

#include <optional>
#include <string>
#include <vector>

namespace readout {

// A pin's light: its step (0 glowing under the pointer or fading, 1 flashing up after a
// right join, 2 holding, 3 fading out, 4 rising for the solved board, -1 lit for good), its
// alpha 0..1 and its turn about its own axis (degrees).
struct RopePinLight {
  int state = 0;
  float alpha = 0;
  float angle = 0;
};

// The board, pins 0-9 on the left and 10-19 on the right: the pin under the pointer, the
// pin the current take started at and the pin the rope in hand hangs from (-1 none), the
// right pin each left pin's rope is joined to (-1 none), the pin at the other end of each
// pin's rope (-1 none), whether each left pin's rope is where the layout wants it, each
// pin's place and light, the board point under the pointer as the board last read it, the
// layout dealt (0-2), and whether the solved board shows itself and whether the board has
// ended.
struct RopesBoard {
  int hovered = -1;
  int takeStart = -1;
  int hangingPin = -1;
  std::vector<int> joinedTo;
  std::vector<int> otherEnd;
  std::vector<bool> ropeDone;
  std::vector<BoardPoint> pins;
  std::vector<RopePinLight> lights;
  BoardPoint pointer;
  int layout = 0;
  bool showingSolved = false;
  bool ended = false;
};
std::optional<RopesBoard> ropesBoard(const std::string& object = "01_17_base");

}  // namespace readout

// Read-outs of the hint's press for the tests of its target search: its state and its
// charge, where the overlays and the log do not tell them. Looks the game interface up by
// name and answers none when it is missing or runs another script. No script class is
// declared here.
#pragma once

#include <optional>
#include <string>

namespace readout {

// The hint's state (0 idle, 1 the screen going black for the flight, 2 the flight, 3 the
// screen going black after it) and its charge (0 to 1).
struct HintPressState {
  int state = 0;
  float charge = 0;
};
std::optional<HintPressState> hintPressState(const std::string& object = "00_game_interface");

}  // namespace readout

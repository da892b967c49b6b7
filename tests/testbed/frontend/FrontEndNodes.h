// The front end's objects on the test bed's start scene: the interface and its background
// with stand-ins for the objects it talks to.
#pragma once

#include "GameRunner.h"

#include <string>

inline std::string frontEndNodes() {
  return tb::scriptNode("interface", "00_interface.sc") + tb::scriptNode("00_interf_bk", "00_interf_bk.sc") +
         tb::standIn("00_title") + tb::standIn("00_loader") + tb::standIn("00_game_interface");
}

// The test build of the game started in a test's folder, for the tests that play a
// "game.env" on the game binary itself (they are compiled with KRO_TESTBED_GAME).
#pragma once

#include "TestSupport.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace tb {

// The game binary in `dir` with `args`, its clock running: the game's clock runs while its
// window has the keyboard, and without a window manager that is the window under the
// pointer, where the event player keeps it. Null when no window came.
inline std::unique_ptr<kt::Process> startGameBinary(const std::string& dir, const std::vector<std::string>& args,
                                                    unsigned long& window) {
  using namespace std::chrono_literals;
  std::unique_ptr<kt::Process> game(kt::startGameBinary(KRO_TESTBED_GAME, dir, args));
  window = kt::waitForWindow(kt::kGameTitle, 60s);
  if (window == 0 || !kt::xdotool({"mousemove", "--window", std::to_string(window), "100", "100"})) return nullptr;
  return game;
}

// The game's log in `dir` as it stands (empty before the game has written one).
inline std::string gameLog(const std::string& dir) {
  const std::string path = dir + "/game.log";
  return kt::fileExists(path) ? kt::readFile(path) : std::string();
}

}  // namespace tb

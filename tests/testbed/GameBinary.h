// The test build of the game started in a test's folder, for the tests that play a
// "game.env" on the game binary itself (they are compiled with KRO_TESTBED_GAME).
#pragma once

#include "Loc1Menu.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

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

// The first run of a game continued from its first save: the game binary plays `replay` from
// the folder the test prepared until the profile's save holds `progress`, and is closed.
inline ::testing::AssertionResult playUntilSaved(const std::string& dir, const std::string& replay,
                                                 const std::string& progress, std::chrono::seconds wait) {
  using namespace std::chrono_literals;
  kt::copyFile(dir + "/" + replay, dir + "/game.env");
  unsigned long win = 0;
  std::unique_ptr<kt::Process> game = startGameBinary(dir, {"-log", "-play"}, win);
  if (!game) return ::testing::AssertionFailure() << "no game window";
  const bool saved = kt::waitUntil([&] { return savedValue(dir, "game_progress") == progress; }, wait);
  if (!saved) kt::printGameOutput(dir);
  kt::closeWindow(win);
  const bool ended = game->wait(30s);
  if (!saved)
    return ::testing::AssertionFailure() << "waited " << wait.count() << " s for the profile's save to hold game_progress "
                                         << progress << "; it holds \"" << savedValue(dir, "game_progress") << "\"";
  if (!ended) return ::testing::AssertionFailure() << "the game did not end after its window closed";
  return ::testing::AssertionSuccess();
}

// The second run: the game binary on the menu scene with the profile the first run saved,
// playing `replay` (the menu's Continue, then the steps). Null when no window came.
inline std::unique_ptr<kt::Process> continueFromMenu(const std::string& dir, const std::string& replay,
                                                     unsigned long& window) {
  kt::copyFile(dir + "/00_interface_start.scene", dir + "/start.scene");
  kt::copyFile(dir + "/" + replay, dir + "/game.env");
  return startGameBinary(dir, {"-log", "-play"}, window);
}

}  // namespace tb

// The test build of the game started in a test's folder, for the tests that play a
// "game.env" on the game binary itself (they are compiled with KRO_TESTBED_GAME).
#pragma once

#include "GameRunner.h"
#include "Loc1Menu.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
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
  window = kt::waitForWindow(*game, kt::kGameTitle, 60s);
  if (window == 0 || !kt::xdotool({"mousemove", "--window", std::to_string(window), "100", "100"})) return nullptr;
  return game;
}

// The game's log in `dir` as it stands (empty before the game has written one).
inline std::string gameLog(const std::string& dir) {
  const std::string path = dir + "/game.log";
  return kt::fileExists(path) ? kt::readFile(path) : std::string();
}

// The start of a chapter played by the game binary in `dir`, the folder prepared on the game
// folder with `setup` and the kit's replay `replay` as its "game.env", until the chapter's
// first save task has written "game_progress" `progress` into the profile; then the game is
// closed. A failure says what the save holds and whether a save task ran.
inline ::testing::AssertionResult playUntilSaved(const std::string& dir, const std::map<std::string, std::string>& setup,
                                                 const std::string& replay, const std::string& progress,
                                                 std::chrono::seconds wait) {
  using namespace std::chrono_literals;
  prepareFolderOn("loc1", dir, setup);
  kt::copyFile(dir + "/" + replay, dir + "/game.env");
  unsigned long window = 0;
  std::unique_ptr<kt::Process> game = startGameBinary(dir, {"-log", "-play"}, window);
  if (!game) return ::testing::AssertionFailure() << "no game window";
  const bool saved = kt::waitUntil([&] { return savedValue(dir, "game_progress") == progress; }, wait);
  if (!saved) kt::printGameOutput(dir);
  const bool saveTaskRan = gameLog(dir).find("Task (type: 23)") != std::string::npos;
  kt::closeWindow(window);
  const bool ended = game->wait(30s);
  if (!saved)
    return ::testing::AssertionFailure() << "waited " << wait.count() << " s for the profile's save to hold game_progress "
                                         << progress << "; it holds \"" << savedValue(dir, "game_progress")
                                         << "\", and a save task " << (saveTaskRan ? "ran" : "did not run");
  if (!ended) return ::testing::AssertionFailure() << "the game did not end when its window was closed";
  return ::testing::AssertionSuccess();
}

// The game binary in `dir` started on the menu scene with the profile as it stands and the
// kit's replay `replay` (the main menu's Continue and a chapter's steps) as its "game.env".
inline std::unique_ptr<kt::Process> continueFromMenu(const std::string& dir, const std::string& replay,
                                                     unsigned long& window) {
  kt::copyFile(dir + "/00_interface_start.scene", dir + "/start.scene");
  kt::copyFile(dir + "/" + replay, dir + "/game.env");
  return startGameBinary(dir, {"-log", "-play"}, window);
}

// Whether the log shows the scene line `then` ("Scene ... loaded") after the line `first`.
inline bool loadedAfter(const std::string& log, const std::string& first, const std::string& then) {
  const size_t at = log.find(first);
  return at != std::string::npos && log.find(then, at) != std::string::npos;
}

}  // namespace tb

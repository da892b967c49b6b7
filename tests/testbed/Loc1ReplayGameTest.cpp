// The rooms replay of location 1 played by the test build of the game binary under -play,
// on a copy of the location's fixture: the game's own clock (the window has the pointer,
// so the keyboard), its own event player and input manager. The test waits on the lines
// the game logs. A binary of its own: no game may run in the test's process.
#include "GameRunner.h"
#include "Loc1Start.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

TEST(Loc1ReplayGame, TheGameBinaryPlaysTheRoomsReplayIntoRoom12) {
  kt::TempDir dir("loc1_replay_game");
  tb::prepareFolderOn("loc1", dir.path(), tb::loc1StartVars("100"));
  kt::copyFile(dir.file("rooms.game.env"), dir.file("game.env"));
  std::unique_ptr<kt::Process> game(kt::startGameBinary(KRO_TESTBED_GAME, dir.path(), {"-log", "-play"}));
  const unsigned long win = kt::waitForWindow(kt::kGameTitle, 60s);
  ASSERT_NE(win, 0u) << "no game window";
  // The game's clock runs while its window has the keyboard: without a window manager that
  // is the window under the pointer, where the event player keeps it.
  ASSERT_TRUE(kt::xdotool({"mousemove", "--window", std::to_string(win), "100", "100"}));
  auto log = [&] { return kt::fileExists(dir.file("game.log")) ? kt::readFile(dir.file("game.log")) : std::string(); };
  const bool arrived = kt::waitUntil([&] { return log().find("\nCAM_MOVE PARAM: 81201") != std::string::npos; }, 90s);
  if (!arrived) kt::printGameOutput(dir.path());
  ASSERT_TRUE(arrived) << "the replay never went up the stairs";
  const std::string text = log();
  std::vector<size_t> at;
  for (const char* move : {"\nCAM_MOVE PARAM: 80201", "\nCAM_MOVE PARAM: 80101", "\nCAM_MOVE PARAM: 81201"})
    at.push_back(text.find(move));
  EXPECT_LT(at[0], at[1]) << "room 02 first, then back to room 01";
  EXPECT_LT(at[1], at[2]);
  EXPECT_EQ(kt::countOf(text, "\nCAM_MOVE PARAM: 80201"), 2);
  EXPECT_EQ(text.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(text.find("Exception in script"), std::string::npos);
  EXPECT_EQ(tb::problemsOfRestoredLoc1(text), "");
  kt::closeWindow(win);
  EXPECT_TRUE(game->wait(30s));
}

}  // namespace

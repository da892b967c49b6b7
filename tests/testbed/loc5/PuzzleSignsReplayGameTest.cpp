// The signs board of location 5 solved by the data kit's replay ("05_signs.game.env") on the
// test build of the game binary under -play, on its own frame clock: the play stream that
// the replay fixes deals the layout the replay was written for, so the replay carries every
// strip onto its slots and the story moves on to step 75, as the same replay does in the
// test process. The test waits on what the probe writes and on the game's log. A binary of
// its own: no game may run in the test's process.
#include "GameBinary.h"
#include "GameRunner.h"
#include "LocStart.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace std::chrono_literals;

namespace {

TEST(SignsReplayGame, TheGameBinaryPlaysTheReplayThroughTheDealtSignsBoard) {
  kt::TempDir dir("loc5_signs_replay_game");
  tb::prepareFolderOn("loc1", dir.path(), tb::locStartVars(5, 14, 74));
  kt::copyFile(dir.file("05_signs.game.env"), dir.file("game.env"));
  unsigned long win = 0;
  std::unique_ptr<kt::Process> game = tb::startGameBinary(dir.path(), {"-log", "-play"}, win);
  ASSERT_TRUE(game) << "no game window";
  auto probe = [&] { return kt::fileExists(dir.file("probe.txt")) ? kt::readFile(dir.file("probe.txt")) : ""; };
  const bool solved = kt::waitUntil(
      [&] {
        return probe().find("var game_progress 75\n") != std::string::npos ||
               tb::gameLog(dir.path()).find("Event player gives up") != std::string::npos;
      },
      90s);
  const std::string log = tb::gameLog(dir.path());
  if (!solved) kt::printGameOutput(dir.path());
  EXPECT_NE(probe().find("var game_progress 75\n"), std::string::npos) << "the board was not solved";
  // Solved by the strips, not skipped; every strip settled once.
  EXPECT_EQ(tb::occurrences(log, "Message 7 (301) in script 05_14_base.sc"), 0);
  EXPECT_EQ(log.find("Event player gives up"), std::string::npos);
  EXPECT_EQ(log.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  kt::closeWindow(win);
  EXPECT_TRUE(game->wait(30s));
}

}  // namespace

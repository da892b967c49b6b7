// Chapter 2 of location 1 replayed by the test build of the game binary under -play, on its
// own frame clock: from the start after location 3 through the faces of room 18, the searches,
// and the silhouettes board of room 21, whose deal the replay's play stream fixes, so that the
// replay carries each object onto its silhouette at whatever frame lengths the machine gives
// the game; the scenario then moves on to the dialog of room 30. The test waits on the lines
// the game logs. A binary of its own: no game may run in the test's process.
#include "GameBinary.h"
#include "GameRunner.h"
#include "Loc1Replays.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

TEST(Loc1Chapter2Game, TheGameBinaryPlaysTheReplayThroughTheDealtSilhouettesBoard) {
  kt::TempDir dir("loc1_chapter2_game");
  tb::readyProfile(dir.path());
  tb::prepareFolderOn("loc1", dir.path(), tb::chapter2StartVars());
  kt::copyFile(dir.file("chapter2.game.env"), dir.file("game.env"));
  unsigned long win = 0;
  std::unique_ptr<kt::Process> game = tb::startGameBinary(dir.path(), {"-log", "-play"}, win);
  ASSERT_TRUE(game) << "no game window";
  auto log = [&] { return tb::gameLog(dir.path()); };
  const std::vector<int> wanted(tb::kChapter2Moves.begin(),
                                tb::kChapter2Moves.begin() + tb::kChapter2MovesPastSilhouettes);
  const bool past = kt::waitUntil(
      [&] {
        const std::vector<int> moves = tb::roomMoves(log());
        return moves.size() >= wanted.size() || log().find("Event player gives up") != std::string::npos;
      },
      600s);
  const std::string text = log();
  if (!past) kt::printGameOutput(dir.path());
  ASSERT_TRUE(past) << "the replay did not get past the silhouettes; its room moves:"
                    << ::testing::PrintToString(tb::roomMoves(text));
  std::vector<int> moves = tb::roomMoves(text);
  moves.resize(std::min(moves.size(), wanted.size()));
  EXPECT_EQ(moves, wanted);
  // The board ended once, solved: the replay presses no skip.
  EXPECT_EQ(tb::occurrences(text, " GAME OVER"), 1);
  EXPECT_EQ(tb::occurrences(text, "Message 7 (301) in script 01_21_base.sc"), 0);
  EXPECT_EQ(text.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(text.find("Event player gives up"), std::string::npos);
  EXPECT_EQ(text.find("Exception in script"), std::string::npos);
  kt::closeWindow(win);
  EXPECT_TRUE(game->wait(30s));
}

}  // namespace

// The rooms replay of location 1 (through the passages and exits of rooms 01, 02, 03, 12
// and 06) played by the test build of the game binary under -play, on a copy of the
// location's fixture: the game's own frames (the test build's, of fixed length under -play;
// they run while the window has the pointer, so the keyboard), its own event player and input
// manager. The test waits on the lines the game logs. A binary of its own: no game may run in
// the test's process.
#include "BedEnv.h"
#include "GameBinary.h"
#include "GameRunner.h"
#include "Loc1Replays.h"
#include "Loc1Start.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

TEST(Loc1ReplayGame, TheGameBinaryPlaysTheRoomsReplayThroughTheRooms) {
  kt::TempDir dir("loc1_replay_game");
  tb::prepareFolderOn("loc1", dir.path(), tb::loc1StartVars("100"), tb::roomsReplayStandIns());
  kt::copyFile(dir.file("rooms.game.env"), dir.file("game.env"));
  unsigned long win = 0;
  std::unique_ptr<kt::Process> game = tb::startGameBinary(dir.path(), {"-log", "-play"}, win);
  ASSERT_TRUE(game) << "no game window";
  auto log = [&] { return tb::gameLog(dir.path()); };
  // The last move is the exit of room 06 back to room 02.
  // Each frame drawn in full: on a busy machine the replay takes several times its game clock.
  // The wait ends before the test's limit, leaving time for the window and the exit.
  const std::chrono::seconds kWait{tb::testTimeout().count() - 120};
  const bool arrived = kt::waitUntil([&] { return tb::roomMoves(log()) == tb::kRoomsReplayMoves; }, kWait);
  if (!arrived) kt::printGameOutput(dir.path());
  ASSERT_TRUE(arrived) << "waited " << kWait.count() << " s for the replay's way through the rooms "
                       << ::testing::PrintToString(tb::kRoomsReplayMoves) << "; its moves were "
                       << ::testing::PrintToString(tb::roomMoves(log()));
  const std::string text = log();
  EXPECT_EQ(text.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(text.find("Exception in script"), std::string::npos);
  EXPECT_EQ(tb::problemsIn(text), "");
  kt::closeWindow(win);
  EXPECT_TRUE(game->wait(30s));
}

}  // namespace

// The car ride of room 31 on the test build of the game binary: a start in room 31 of
// location 4 at story step 52 rides on and loads location 5's start scene with the story at
// step 60. The test waits on the game's log. A binary of its own: no game may run in the
// test's process.
#include "GameBinary.h"
#include "GameRunner.h"
#include "LocStart.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace std::chrono_literals;

namespace {

TEST(Loc4RideGame, TheRideOfRoom31LoadsLocation5) {
  kt::TempDir dir("loc4_ride_game");
  tb::prepareFolderOn("loc1", dir.path(), tb::locStartVars(4, 31, 52));
  unsigned long win = 0;
  std::unique_ptr<kt::Process> game = tb::startGameBinary(dir.path(), {"-log"}, win);
  ASSERT_TRUE(game) << "no game window";
  const std::string loaded = "* * * Scene 05_location_start.scene loaded";
  const bool done = kt::waitUntil(
      [&] {
        const std::string log = tb::gameLog(dir.path());
        return log.find(loaded) != std::string::npos || log.find("Exception in script") != std::string::npos;
      },
      90s);
  const std::string log = tb::gameLog(dir.path());
  EXPECT_TRUE(done) << "location 5 was not loaded";
  EXPECT_EQ(tb::occurrences(log, loaded), 1);
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  // The drive started, and the story moved on.
  EXPECT_EQ(log.find("WARNING: 04_31_bk"), std::string::npos);
  auto probe = [&] { return kt::fileExists(dir.file("probe.txt")) ? kt::readFile(dir.file("probe.txt")) : ""; };
  EXPECT_TRUE(kt::waitUntil([&] { return probe().find("var game_progress 60\n") != std::string::npos; }, 30s))
      << probe();
  EXPECT_TRUE(kt::fileExists(dir.file("world.dump")));
  EXPECT_TRUE(game->running()) << "the game ended by itself";
  kt::closeWindow(win);
  EXPECT_TRUE(game->wait(60s));
  if (HasFailure()) kt::printGameOutput(dir.path());
}

}  // namespace

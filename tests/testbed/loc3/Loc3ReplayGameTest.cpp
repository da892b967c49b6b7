// Location 3 continued by the test build of the game binary: a first run starts the location
// as location 1's first chapter leaves it and plays the replay's start until the location's
// first save task (after the walk out of the mirror) has written the profile; a second run
// starts on the menu scene with that profile, the player chooses Continue, and the game's own
// event player ("loc3_continue.game.env" under -play, at the machine's frame times: both
// boards' layouts are fixed) goes on through the location to the walk into the mirror and the
// load of location 1. The test waits on the lines the game logs and on the save it writes. A
// binary of its own: no game may run in the test's process.
#include "BedEnv.h"
#include "GameBinary.h"
#include "GameRunner.h"
#include "Loc1Replays.h"
#include "Loc3Replay.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::seconds kSaveWait{120};
const std::chrono::seconds kLocationWait{tb::testTimeout().count() - kSaveWait.count() - 120};

TEST(Loc3Game, TheGameBinaryContinuesTheLocationFromItsFirstSaveToLocation1) {
  kt::TempDir dir("loc3_game");
  tb::readyProfile(dir.path());
  auto log = [&] { return tb::gameLog(dir.path()); };

  // The location's start: its first save task writes the profile once the hero has walked
  // out of the mirror.
  ASSERT_TRUE(tb::playUntilSaved(dir.path(), loc3::startVars(), "loc3.game.env", "10", kSaveWait));
  ASSERT_EQ(tb::savedValue(dir.path(), "name"), tb::kReadyProfileName);
  // The hero's place at the end of the walk out of the mirror.
  EXPECT_EQ(tb::savedValue(dir.path(), "01_guy_pos_x"), "-272");
  EXPECT_EQ(tb::savedValue(dir.path(), "01_guy_pos_y"), "3646");

  // The menu scene with that profile, Continue, and the location's steps.
  const auto wallStart = std::chrono::steady_clock::now();
  unsigned long win = 0;
  std::unique_ptr<kt::Process> game = tb::continueFromMenu(dir.path(), "loc3_continue.game.env", win);
  ASSERT_NE(game, nullptr) << "no game window";
  const bool arrived = kt::waitUntil(
      [&] { return log().find("Scene 01_location_start.scene loaded") != std::string::npos; }, kLocationWait);
  if (!arrived) kt::printGameOutput(dir.path());
  const std::string text = log();
  ASSERT_TRUE(arrived) << "waited " << kLocationWait.count() << " s for the load of location 1; the room moves were "
                       << ::testing::PrintToString(tb::roomMoves(text));
  std::cout << "continued in " << std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count()
            << " s of wall time\n";
  // Continue: the menu asked the loader for the saved location 3, restored; the walk into the
  // mirror asked for location 1.
  EXPECT_NE(text.find("Message 7 (1003) in script 00_loader.sc"), std::string::npos);
  EXPECT_NE(text.find("Message 7 (1001) in script 00_loader.sc"), std::string::npos);
  EXPECT_TRUE(loc3::inOrderAmong(tb::roomMoves(text), loc3::kStoryMoves))
      << ::testing::PrintToString(tb::roomMoves(text));
  EXPECT_EQ(tb::occurrences(text, " PARAM 100: 7 13"), 1);
  EXPECT_EQ(tb::occurrences(text, "\nMINI GAME DONE"), 1);
  EXPECT_EQ(text.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(text.find("Exception in script"), std::string::npos);
  const size_t loc1 = text.find("Scene 01_location_start.scene loaded");
  const size_t cut = loc1 == std::string::npos ? loc1 : text.rfind("***Scene deleted***", loc1);
  EXPECT_EQ(tb::chapterProblems(text.substr(0, cut), loc3::kTutorialLookups), "");
  kt::closeWindow(win);
  EXPECT_TRUE(game->wait(30s));
}

}  // namespace

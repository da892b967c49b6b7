// Chapter 3 of location 1 continued by the test build of the game binary: a first run plays
// the chapter's start until its first save task has written the profile; a second run
// starts on the menu scene with that profile, the player chooses Continue, and the game's
// own event player ("chapter3_continue.game.env" under -play) goes on through the chapter
// to the ride out to location 4. The test waits on the lines the game logs and on the save
// it writes. A binary of its own: no game may run in the test's process.
#include "BedEnv.h"
#include "GameBinary.h"
#include "Loc1Chapter3.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace std::chrono_literals;

namespace {

// The waits for the two runs' saves; with the games' windows and exits they end before the
// test's limit.
constexpr std::chrono::seconds kSaveWait{300};
const std::chrono::seconds kChapterWait{tb::testTimeout().count() - kSaveWait.count() - 240};

TEST(Loc1Chapter3Game, TheGameBinaryContinuesTheChapterFromItsFirstSaveToLocation4) {
  kt::TempDir dir("loc1_chapter3_game");
  tb::readyProfile(dir.path());
  auto log = [&] { return tb::gameLog(dir.path()); };

  // The chapter's start: its first task saves the game as soon as the replay's first click
  // has taken the loading window away.
  ASSERT_TRUE(tb::playUntilSaved(dir.path(), tb::chapter3StartVars(tb::kReadyProfileName), "chapter3.game.env", "42",
                                 kSaveWait));
  ASSERT_EQ(tb::savedValue(dir.path(), "name"), tb::kReadyProfileName);

  // The menu scene with that profile, Continue, and the chapter's steps.
  unsigned long win = 0;
  std::unique_ptr<kt::Process> game = tb::continueFromMenu(dir.path(), "chapter3_continue.game.env", win);
  ASSERT_NE(game, nullptr) << "no game window";
  // The chapter's last save (step 44) comes before the ride; the load of location 4 ends it.
  const bool arrived = kt::waitUntil(
      [&] {
        return tb::savedValue(dir.path(), "game_progress") == "44" &&
               log().find("Scene 04_location_start.scene loaded") != std::string::npos;
      },
      kChapterWait);
  if (!arrived) kt::printGameOutput(dir.path());
  const std::string text = log();
  ASSERT_TRUE(arrived)
      << "waited " << kChapterWait.count()
      << " s for the profile's save to hold game_progress 44 and the load of location 4; the save holds \""
      << tb::savedValue(dir.path(), "game_progress") << "\", location 4 "
      << (text.find("Scene 04_location_start.scene loaded") != std::string::npos ? "loaded" : "did not load")
      << ", the room moves were " << ::testing::PrintToString(tb::roomMoves(text));
  EXPECT_EQ(tb::roomMoves(text), tb::kChapter3Moves);
  // Continue: the menu asked the loader for the saved location, restored.
  EXPECT_NE(text.find("Message 7 (1001) in script 00_loader.sc"), std::string::npos);
  EXPECT_EQ(text.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(text.find("Exception in script"), std::string::npos);
  // The whole run up to location 4, the menu scene included: its loader tells the game
  // interface and the hint what it does, and the scene has objects of those names. What
  // location 4 logs once loaded is its own tests' to judge.
  const size_t loc4 = text.find("Scene 04_location_start.scene loaded");
  const size_t cut = loc4 == std::string::npos ? loc4 : text.rfind("***Scene deleted***", loc4);
  EXPECT_EQ(tb::chapterProblems(text.substr(0, cut), {tb::kSideStepGiveUp}), "");
  kt::closeWindow(win);
  EXPECT_TRUE(game->wait(30s));
}

}  // namespace

// Location 4's third chapter continued by the test build of the game binary: a first run plays
// the chapter's start until its first save task has written the profile; a second run starts
// on the menu scene with that profile, the player chooses Continue, and the game's own event
// player ("loc4_chapter3_continue.game.env" under -play) goes on through the chapter, the
// director's scene, the finale and its credits, until the menus have saved the finished game
// and the game is back at the menu scene. The test waits on the lines the game logs and on the
// save it writes. A binary of its own: no game may run in the test's process.
#include "BedEnv.h"
#include "GameBinary.h"
#include "Loc1Replays.h"
#include "Loc4Chapter3.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::seconds kSaveWait{300};
const std::chrono::seconds kChapterWait{tb::testTimeout().count() - kSaveWait.count() - 240};
const char* const kLoc4Loaded = "Scene 04_location_start.scene loaded";

TEST(Loc4Chapter3Game, TheGameBinaryContinuesTheChapterFromItsFirstSaveToTheMenuAfterTheCredits) {
  kt::TempDir dir("loc4_chapter3_game");
  tb::readyProfile(dir.path());
  auto log = [&] { return tb::gameLog(dir.path()); };

  // The chapter's start: its first task saves the game once the replay's first click has
  // taken the loading window away.
  ASSERT_TRUE(tb::playUntilSaved(dir.path(), loc4::chapter3StartVars(), "loc4_chapter3.game.env", "82", kSaveWait));
  ASSERT_EQ(tb::savedValue(dir.path(), "name"), tb::kReadyProfileName);

  // The menu scene with that profile, Continue, and the chapter's steps.
  unsigned long win = 0;
  std::unique_ptr<kt::Process> game = tb::continueFromMenu(dir.path(), "loc4_chapter3_continue.game.env", win);
  ASSERT_NE(game, nullptr) << "no game window";
  auto backAtMenu = [&] { return tb::loadedAfter(log(), kLoc4Loaded, loc4::kMenuLoaded); };
  const bool done =
      kt::waitUntil([&] { return backAtMenu() && tb::savedValue(dir.path(), "game_progress") == "87"; }, kChapterWait);
  if (!done) kt::printGameOutput(dir.path());
  const std::string text = log();
  ASSERT_TRUE(done) << "waited " << kChapterWait.count() << " s; location 4 "
                    << (text.find(kLoc4Loaded) != std::string::npos ? "loaded" : "did not load")
                    << ", the menu scene after it " << (backAtMenu() ? "loaded" : "did not load")
                    << ", the save holds game_progress \"" << tb::savedValue(dir.path(), "game_progress")
                    << "\"; the dialogs were " << ::testing::PrintToString(tb::dialogsIn(text, loc4::kChapter3Dialogs))
                    << ", the room moves " << ::testing::PrintToString(tb::roomMoves(text));
  // Continue: the menu asked the loader for the saved location 4, restored.
  EXPECT_NE(text.find("Message 7 (1004) in script 00_loader.sc"), std::string::npos);
  EXPECT_EQ(tb::dialogsIn(text, loc4::kChapter3Dialogs), loc4::kChapter3Dialogs);
  EXPECT_EQ(tb::roomMoves(text), loc4::kChapter3Moves);
  for (const char* key : {"04_08_lamps", "04_03_ladder", "04_02_guypos"})
    EXPECT_EQ(tb::savedValue(dir.path(), key), "1") << key;
  EXPECT_EQ(text.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(text.find("Event player gives up"), std::string::npos);
  EXPECT_EQ(text.find("Exception in script"), std::string::npos);
  EXPECT_EQ(tb::chapterProblems(text, tb::kTutorialLookups), "");
  kt::closeWindow(win);
  EXPECT_TRUE(game->wait(30s));
}

}  // namespace

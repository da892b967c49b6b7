// Location 2's second chapter continued by the test build of the game binary: a first run
// plays the chapter's start until its first save task has written the profile; a second run
// starts on the menu scene with that profile, the player chooses Continue, and the game's
// own event player ("loc2_chapter2_continue.game.env" under -play, at the machine's frame
// times: the sorting board's layout is fixed) goes on through the chapter to the second ride
// and the load of location 4. The test waits on the lines the game logs and on the save it
// writes. A binary of its own: no game may run in the test's process.
#include "BedEnv.h"
#include "GameBinary.h"
#include "Loc1Replays.h"
#include "Loc2Replays.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::seconds kSaveWait{300};
const std::chrono::seconds kChapterWait{tb::testTimeout().count() - kSaveWait.count() - 240};

TEST(Loc2Chapter2Game, TheGameBinaryContinuesTheChapterFromItsFirstSaveToLocation4) {
  kt::TempDir dir("loc2_chapter2_game");
  tb::readyProfile(dir.path());
  auto log = [&] { return tb::gameLog(dir.path()); };

  // The chapter's start: its first save task writes the profile once the replay's first click
  // has taken the loading window away.
  ASSERT_TRUE(tb::playUntilSaved(dir.path(), loc2::chapter2StartVars(), "loc2_chapter2.game.env", "80", kSaveWait));
  ASSERT_EQ(tb::savedValue(dir.path(), "name"), tb::kReadyProfileName);

  // The menu scene with that profile, Continue, and the chapter's steps.
  unsigned long win = 0;
  std::unique_ptr<kt::Process> game = tb::continueFromMenu(dir.path(), "loc2_chapter2_continue.game.env", win);
  ASSERT_NE(game, nullptr) << "no game window";
  const bool arrived = kt::waitUntil(
      [&] { return log().find("Scene 04_location_start.scene loaded") != std::string::npos; }, kChapterWait);
  if (!arrived) kt::printGameOutput(dir.path());
  const std::string text = log();
  ASSERT_TRUE(arrived) << "waited " << kChapterWait.count() << " s for the load of location 4; the room moves were "
                       << ::testing::PrintToString(tb::roomMoves(text));
  // Continue: the menu asked the loader for the saved location 2, restored.
  EXPECT_NE(text.find("Message 7 (1002) in script 00_loader.sc"), std::string::npos);
  EXPECT_EQ(text.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(text.find("Exception in script"), std::string::npos);
  const size_t loc4 = text.find("Scene 04_location_start.scene loaded");
  const size_t cut = loc4 == std::string::npos ? loc4 : text.rfind("***Scene deleted***", loc4);
  EXPECT_EQ(tb::chapterProblems(text.substr(0, cut), loc2::kTutorialLookups), "");
  kt::closeWindow(win);
  EXPECT_TRUE(game->wait(30s));
}

}  // namespace

// Location 5's chapter continued from the main menu: a first run, the test build of the game
// binary, plays the chapter's start until its first save task has written the profile; then
// the game starts in the test process on the menu scene with that profile, the player
// chooses Continue, and "loc5_continue.game.env" under -play goes on through both story lines
// and the three boards (each deal checked as it is dealt) to the ride of room 20 and the load
// of location 2. Real Ogre with the GL render system in a real X window.
#include "GameBinary.h"
#include "Loc5Replays.h"
#include "app/GameApp.h"
#include "input/EventRecorder.h"
#include "input/InputManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace std::chrono_literals;

namespace {

using Runner = tb::GameRunner;

constexpr std::chrono::seconds kSaveWait{120};

TEST(Loc5Continue, TheMenusContinueGoesOnFromTheChaptersFirstSaveToLocation2) {
  kt::TempDir dir("loc5_continue");
  tb::readyProfile(dir.path());

  // The chapter's start: its first save task writes the profile once the game has started.
  tb::prepareFolderOn("loc1", dir.path(), loc5::chapterStartVars());
  kt::copyFile(dir.file("loc5_chapter1.game.env"), dir.file("game.env"));
  {
    unsigned long win = 0;
    std::unique_ptr<kt::Process> game = tb::startGameBinary(dir.path(), {"-log", "-play"}, win);
    ASSERT_NE(game, nullptr) << "no game window";
    const bool saved = kt::waitUntil([&] { return tb::savedValue(dir.path(), "game_progress") == "60"; }, kSaveWait);
    if (!saved) kt::printGameOutput(dir.path());
    ASSERT_TRUE(saved) << "waited " << kSaveWait.count() << " s for the profile's save to hold game_progress 60";
    kt::closeWindow(win);
    EXPECT_TRUE(game->wait(30s));
  }
  ASSERT_EQ(tb::savedValue(dir.path(), "cur_loc"), "5");
  ASSERT_EQ(tb::savedValue(dir.path(), "name"), tb::kReadyProfileName);

  Runner::startPlayingFromMenu("loc1", "loc5_continue.game.env", dir.path(), {});
  ASSERT_NE(g_app.input->player, nullptr);
  ASSERT_TRUE(g_app.input->player->playing());
  loc5::playToLocation2(dir.path());
  // Continue: the menu asked the loader for the saved location 5, restored.
  EXPECT_NE(Runner::log().find("Message 7 (1005) in script 00_loader.sc"), std::string::npos);
}

}  // namespace

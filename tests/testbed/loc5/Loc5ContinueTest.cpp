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

#include <string>

namespace {

using Runner = tb::GameRunner;

constexpr std::chrono::seconds kSaveWait{120};

TEST(Loc5Continue, TheMenusContinueGoesOnFromTheChaptersFirstSaveToLocation2) {
  kt::TempDir dir("loc5_continue");
  tb::readyProfile(dir.path());

  // The chapter's start: its first save task writes the profile once the game has started.
  ASSERT_TRUE(tb::playUntilSaved(dir.path(), loc5::chapterStartVars(), "loc5_chapter1.game.env", "60", kSaveWait));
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

// Chapter 3 of location 1 played by a replay: from progress 42 (the director's first talk
// in room 02) through the finds of rooms 03, 04, 13, 15 and 16 and the director's three
// dialogs to the car ride out to location 4, on location 1's fixture under -play, with a
// ready profile so that the chapter's save tasks write. Real Ogre with the GL render
// system in a real X window; the test waits on the player and on what the game sets.
#include "ChapterReplays.h"
#include "GameRunner.h"
#include "Loc1Chapter3.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/EventRecorder.h"
#include "input/InputManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Runner = tb::GameRunner;

TEST(Loc1Chapter3, TheReplayPlaysTheChapterToTheRideOutToLocation4) {
  kt::TempDir dir("loc1_chapter3");
  tb::readyProfile(dir.path());
  tb::frameLengthFromEnvironment();
  Runner::startPlaying("loc1", "chapter3.game.env", dir.path(), tb::chapter3StartVars(tb::kReadyProfileName));
  ASSERT_NE(g_app.input->player, nullptr);
  ASSERT_TRUE(g_app.input->player->playing());

  ASSERT_TRUE(Runner::framesUntil([] { return Runner::replayDone(); }, 6000));
  // The ride ends with the load of location 4's start scene.
  ASSERT_TRUE(Runner::framesUntil(
      [] { return Runner::log().find("Scene 04_location_start.scene loaded") != std::string::npos; }, 1000))
      << "at progress " << Runner::var("game_progress") << " in room " << Runner::var("cur_room");
  const std::string log = Runner::log();
  EXPECT_EQ(Runner::var("cur_loc"), 4);
  EXPECT_EQ(tb::roomMoves(log), tb::kChapter3Moves);

  const tb::Chapter3End end = tb::chapter3End([](const std::string& name) { return Runner::var(name); });
  EXPECT_EQ(end.progress, 45);
  EXPECT_EQ(end.chestOpened, 1);
  EXPECT_EQ(end.itemsNotPicked, "");
  // The last save task ran at progress 44, before the director's last talk.
  EXPECT_EQ(tb::savedValue(dir.path(), "game_progress"), "44");
  EXPECT_EQ(tb::savedValue(dir.path(), "name"), tb::kReadyProfileName);

  EXPECT_EQ(log.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  EXPECT_EQ(tb::chapterProblems(log, {tb::kSideStepGiveUp}), "");
}

}  // namespace

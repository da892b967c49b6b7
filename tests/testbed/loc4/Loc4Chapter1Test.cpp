// Location 4's first chapter played by the data kit's "loc4_chapter1.game.env" under -play
// through the real input manager, at the runner's frame length or at the one
// KRO_REPLAY_FRAME_MS gives (milliseconds): the game starts where location 2's first ride
// leaves the story (step 40 in room 01, a new game's state, a ready profile whose save task
// writes); the hero talks to the watchman, the watchman's dialog of room 30 and the hero's
// words follow, and the ride of room 31 loads location 1. Real Ogre with the GL render
// system in a real X window.
#include "ChapterReplays.h"
#include "Loc1Replays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Runner = tb::GameRunner;

TEST(Loc4Chapter1, TheReplayPlaysTheChapterToLocation1) {
  kt::TempDir dir("loc4_chapter1");
  ASSERT_TRUE(tb::startChapterReplay(dir.path(), "loc4_chapter1.game.env", tb::chapterStartVars(4, 40)));

  ASSERT_TRUE(tb::playToTheEnd(60));
  ASSERT_TRUE(Runner::framesUntil(
      [] { return Runner::log().find("Scene 01_location_start.scene loaded") != std::string::npos; },
      tb::framesFor(90)))
      << "main thread at task " << Runner::var("thread_00_cur__TASK") << " in room " << Runner::var("cur_room")
      << " at progress " << Runner::var("game_progress") << "\n"
      << tb::logTail(Runner::log(), 40);
  const std::string log = Runner::log();
  // The watchman's dialog in room 30, then the ride of room 31.
  EXPECT_EQ(tb::roomMoves(log), (std::vector<int>{83005, 83101}));
  EXPECT_EQ(tb::dialogsIn(log, {4001, 4002}), (std::vector<int>{4001, 4002}));
  EXPECT_EQ(Runner::var("cur_loc"), 1);
  EXPECT_EQ(Runner::var("game_progress"), 42);
  // The chapter's one save task ran at its start.
  EXPECT_EQ(tb::savedValue(dir.path(), "game_progress"), "40");

  EXPECT_EQ(log.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  EXPECT_EQ(tb::chapterProblems(log, tb::kTutorialLookups), "");
  EXPECT_EQ(tb::missingSounds(log, 4), std::vector<int>{}) << "the sounds asked for that the kit does not write";
}

}  // namespace

// Location 2 played by the data kit's replays under -play through the real input manager, at
// the runner's frame length or at the one KRO_REPLAY_FRAME_MS gives (milliseconds): the
// replay reaches the same end at any. The first chapter starts where location 1 leaves the
// story (step 25 in room 01, a new game's state, a ready profile whose save tasks write), and
// "loc2_chapter1.game.env" plays the crane, the raven and the search of rooms 02 to 04, the
// gears board of room 11 and the jigsaw of room 13 by drags, the can and the barrel, the leg
// on the crane and the gate, which takes the view into the crane's close-up. The test first
// checks that the jigsaw dealt what the replay was written for, then waits on the event
// player and on what the game sets, and reads the variables, the profile's save and the log.
// Real Ogre with the GL render system in a real X window.
#include "Loc1Replays.h"
#include "Loc2Replays.h"
#include "app/GameApp.h"
#include "input/EventRecorder.h"
#include "input/InputManager.h"
#include "sc-hdr/02_11_base.h"
#include "sc-hdr/02_13_base.h"
#include "sc-hdr/tables/Jigsaw.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

using loc2::Runner;
using loc2::framesFor;

// Where the jigsaw put each part, as indices of the side places.
std::vector<int> jigsawDeal() {
  const Script_02_13_base& board = tb::scriptOf<Script_02_13_base>("02_13_base");
  std::vector<int> deal;
  for (const auto& part : board.parts) {
    int found = -1;
    for (int i = 0; i < kJigsawParts; ++i)
      if (part.side.x == kJigsawSidePlaces[i].x && part.side.z == kJigsawSidePlaces[i].z) found = i;
    deal.push_back(found);
  }
  return deal;
}

// The moves of the first chapter up to the crane's close-up: the raven's room 28 between the
// searches of rooms 02 to 04 (their exits back to room 01), its flight (room 28's two
// cameras), the gears board (11), the jigsaw (13) and the close-up (31).
const std::vector<int> kChapter1MovesToTheCloseUp = {82801, 80101, 80201, 8101,  80401, 8101,  80301,
                                                     8101,  82801, 82802, 80101, 81101, 80101, 81301,
                                                     80101, 83101};

TEST(Loc2Chapter1, TheReplayPlaysFromTheCraneToItsCloseUp) {
  if (const char* ms = std::getenv("KRO_REPLAY_FRAME_MS")) Runner::setFrameSeconds(std::strtof(ms, nullptr) / 1000);
  ASSERT_GT(Runner::frameSeconds(), 0.0f);
  std::cout << "frames of " << Runner::frameSeconds() * 1000 << " ms\n";
  kt::TempDir dir("loc2_chapter1");
  tb::readyProfile(dir.path());
  Runner::startPlaying("loc1", "loc2_chapter1.game.env", dir.path(), loc2::chapterStartVars(25));
  ASSERT_NE(g_app.input->player, nullptr);
  ASSERT_TRUE(g_app.input->player->playing());
  // The location's creation shuffled the jigsaw: the layout the replay was written for.
  Runner::frames(2);
  const auto deals = loc2::dealsOf("loc2_chapter1");
  ASSERT_EQ(deals.count("02_13_base"), 1u);
  ASSERT_EQ(loc2::dealProblem("02_13_base", deals.at("02_13_base"), jigsawDeal()), "");

  ASSERT_TRUE(loc2::playToTheEnd(300));
  // The gate's walk ends in the crane's close-up, where the main thread waits on its scene.
  ASSERT_TRUE(Runner::framesUntil(
      [] { return Runner::var("cur_room") == 31 && Runner::var("thread_00_cur__TASK") == 20; }, framesFor(20)))
      << "main thread at task " << Runner::var("thread_00_cur__TASK") << " in room " << Runner::var("cur_room");
  const std::string log = Runner::log();
  EXPECT_EQ(tb::roomMoves(log), kChapter1MovesToTheCloseUp);
  // Both boards solved by the drags.
  const Script_02_11_base& gears = tb::scriptOf<Script_02_11_base>("02_11_rectbk");
  EXPECT_EQ(gears.solved, 1);
  const Script_02_13_base& jigsaw = tb::scriptOf<Script_02_13_base>("02_13_base");
  for (int k = 0; k < kJigsawParts; ++k) EXPECT_EQ(jigsaw.parts[k].cell, k) << "jigsaw part " << k + 1;
  for (const char* v : {"02_01_kust", "02_01_barrel"}) EXPECT_EQ(Runner::var(v), 1) << v;
  EXPECT_EQ(Runner::var("02_01_crane"), 4);
  EXPECT_EQ(Runner::var("02_01_raven"), 2);
  for (int item = 119; item <= 125; ++item)
    if (item != 125) EXPECT_EQ(Runner::var("item" + std::to_string(item)), 1) << item;
  // The last save task ran at step 25, after the crane's words.
  EXPECT_EQ(tb::savedValue(dir.path(), "game_progress"), "25");

  EXPECT_EQ(log.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  EXPECT_EQ(tb::chapterProblems(log, loc2::kTutorialLookups), "");
}

// A board that dealt another layout than the replay's is named with both layouts.
TEST(Loc2Replays, AnotherDealIsToldWithTheBoardAndBothLayouts) {
  EXPECT_EQ(loc2::dealProblem("02_13_base", {1, 0, 2}, {1, 0, 2}), "");
  EXPECT_EQ(loc2::dealProblem("02_13_base", {1, 0, 2}, {0, 1, 2}),
            "02_13_base dealt 0 1 2, the replay was written for 1 0 2");
}

}  // namespace

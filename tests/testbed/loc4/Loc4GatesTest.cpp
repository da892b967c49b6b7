// Location 4's gates on the game folder, each clicked at the step just before the one that
// opens it: the way to room 02, the watchman, the rival, the generator, the way to room 03
// and the ladder of room 03. The game interface, the sound player and the camera manager are
// stand-ins that record what they hear; the hero's comments are read from "dialog_custom".
// Real Ogre with the GL render system.
#include "GateCases.h"
#include "ZoneCases.h"

#include <gtest/gtest.h>

namespace {

constexpr int kRandom = tb::kRandomComment;

class Loc4Gates : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { tb::gates::startOn("loc4_gates", 4, 1, 46); }
};

TEST_F(Loc4Gates, PassagesStayShutAStepBeforeTheyOpen) {
  tb::gates::expectShut({
      // Room 01 to 02 from step 46 with empty hands.
      {"04_01_az_to02", "step 45", {{"game_progress", 45}}, 0, 4048},
      {"04_01_az_to02", "step 46 with an item in hand", {{"game_progress", 46}}, 141, kRandom},
      // Room 02 to 03 from step 83 with empty hands.
      {"04_02_az_to03", "step 82", {{"game_progress", 82}}, 0, 4006},
      {"04_02_az_to03", "step 83 with an item in hand", {{"game_progress", 83}}, 162, 0},
      // The ladder of room 03, put up with item 162.
      {"04_03_az_to08", "empty hands", {{"04_03_ladder", 0}}, 0, 4025},
      {"04_03_az_to08", "the box's key in hand", {{"04_03_ladder", 0}}, 145, 4025},
  });
}

TEST_F(Loc4Gates, TheWatchmanTheRivalAndTheGeneratorStayShutAStepBeforeTheyOpen) {
  tb::gates::expectShut({
      // The watchman talks at step 40, and takes item 141 at step 45.
      {"04_01_az_watchman", "step 39", {{"game_progress", 39}}, 0, 0},
      {"04_01_az_watchman", "step 40 with an item in hand", {{"game_progress", 40}}, 141, kRandom},
      {"04_01_az_watchman", "step 44 with item 141", {{"game_progress", 44}}, 141, kRandom},
      {"04_01_az_watchman", "step 45 with empty hands", {{"game_progress", 45}}, 0, 4048},
      {"04_01_az_watchman", "step 45 with the item after 141", {{"game_progress", 45}}, 142, kRandom},
      // The rival talks at steps 46, 48 and 51, and takes item 144 at step 49.
      {"04_02_az_rival", "step 45", {{"game_progress", 45}}, 0, 4005},
      {"04_02_az_rival", "step 47", {{"game_progress", 47}}, 0, 4005},
      {"04_02_az_rival", "step 48 with item 144", {{"game_progress", 48}}, 144, kRandom},
      {"04_02_az_rival", "step 49 with empty hands", {{"game_progress", 49}}, 0, 4005},
      {"04_02_az_rival", "step 49 with the item before 144", {{"game_progress", 49}}, 143, kRandom},
      {"04_02_az_rival", "step 50", {{"game_progress", 50}}, 0, 4005},
      // The generator takes its parts (items 142 and 143) at step 47 once both are collected.
      {"04_02_az_generator",
       "step 46 with a part",
       {{"game_progress", 46}, {"item142", 1}, {"item143", 1}},
       142,
       kRandom},
      {"04_02_az_generator",
       "step 47, one part not collected",
       {{"game_progress", 47}, {"item142", 1}, {"item143", 0}},
       142,
       kRandom},
      {"04_02_az_generator",
       "step 47 with empty hands",
       {{"game_progress", 47}, {"item142", 1}, {"item143", 1}},
       0,
       4011},
      {"04_02_az_generator",
       "step 47 with another item",
       {{"game_progress", 47}, {"item142", 1}, {"item143", 1}},
       141,
       kRandom},
  });
}

// The two story gates of rooms 01 and 02 at every step of the location: shut at each step
// before the one that opens them, open at it and at every step after it.
TEST_F(Loc4Gates, TheStoryGatesAreShutAtEveryStepBeforeTheyOpenAndOpenAtEveryStepAfter) {
  tb::gates::expectSweeps({
      // Step 40 sends the hero to talk to the watchman (the watchman's own click): left out.
      {"04_01_az_to02", 0, {{38, 39, false}, {41, 44, false}, {45, 45, false, 4048}, {46, 90, true}}},
      {"04_02_az_to03", 0, {{38, 82, false, 4006}, {83, 90, true}}},
  });
}

}  // namespace

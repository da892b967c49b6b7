// Location 2's gates on the game folder, each clicked at the step just before the one that
// opens it: the thorns, the gate of room 01, the way to room 09 before the father's last scene,
// the chest, the father and the bride's door. The game interface, the sound player, the camera
// manager and the device of room 01 are stand-ins that record what they hear; the hero's
// comments are read from "dialog_custom". Real Ogre with the GL render system.
#include "GateCases.h"
#include "ZoneCases.h"

#include <gtest/gtest.h>

namespace {

using tb::gates::ShutCase;
constexpr int kRandom = tb::kRandomComment;

class Loc2Gates : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { tb::gates::startOn("loc2_gates", 2, 1, 20, {"02_01_az_dev1"}); }
};

TEST_F(Loc2Gates, PassagesStayShutAStepBeforeTheyOpen) {
  tb::gates::expectShut({
      // The thorns, cleared by item 121.
      {"02_01_az_to03", "empty hands", {{"02_01_kust", 0}}, 0, 2002},
      {"02_01_az_to03", "the chest's item in hand", {{"02_01_kust", 0}}, 125, 2002},
      // The gate: opened for the scenario at step 25 once the crane is done, through from 27.
      {"02_01_az_to05",
       "step 24",
       {{"game_progress", 24}, {"02_01_crane", 4}, {"02_01_az_to05", 0}},
       0,
       0,
       {},
       {"02_01_az_dev1"}},
      {"02_01_az_to05",
       "step 25, the crane a step short",
       {{"game_progress", 25}, {"02_01_crane", 3}, {"02_01_az_to05", 0}},
       0,
       2005,
       {},
       {"02_01_az_dev1"}},
      {"02_01_az_to05",
       "step 25, the crane done, an item in hand",
       {{"game_progress", 25}, {"02_01_crane", 4}, {"02_01_az_to05", 0}},
       121,
       2005,
       {},
       {"02_01_az_dev1"}},
      {"02_01_az_to05",
       "step 26, an item in hand",
       {{"game_progress", 26}, {"02_01_crane", 4}, {"02_01_az_to05", 0}},
       121,
       0,
       {},
       {"02_01_az_dev1"}},
      // The way to room 09 at step 80, before the father's last scene.
      {"02_05_az_to09", "step 80 before the father's last scene", {{"game_progress", 80}, {"02_06_dad2", 0}}, 0, 2020},
      // The chest, put in place with item 125.
      {"02_09_az_to10", "empty hands", {{"02_09_sunduk", 0}}, 0, 2010},
      {"02_09_az_to10", "the thorns' item in hand", {{"02_09_sunduk", 0}}, 121, 2010},
  });
}

TEST_F(Loc2Gates, TheFatherAndTheBridesDoorStayShutAStepBeforeTheyOpen) {
  tb::gates::expectShut({
      // The father takes item 131 at step 29 after the first talk, and item 159 at step 80.
      {"02_06_az_dad",
       "step 28 with item 131",
       {{"game_progress", 28}, {"02_06_dad", 1}, {"02_06_dad2", 0}},
       131,
       kRandom},
      {"02_06_az_dad",
       "step 29 with the item before it",
       {{"game_progress", 29}, {"02_06_dad", 1}, {"02_06_dad2", 0}},
       130,
       kRandom},
      {"02_06_az_dad",
       "step 79 with item 159",
       {{"game_progress", 79}, {"02_06_dad", 2}, {"02_06_dad2", 0}},
       159,
       kRandom},
      {"02_06_az_dad",
       "step 80 with empty hands",
       {{"game_progress", 80}, {"02_06_dad", 2}, {"02_06_dad2", 0}},
       0,
       2012},
      {"02_06_az_dad",
       "step 80 with the item before 159",
       {{"game_progress", 80}, {"02_06_dad", 2}, {"02_06_dad2", 0}},
       158,
       kRandom},
      // The door opens for a talk at step 27, and for item 160 at step 80 once it is collected.
      {"02_09_az_door1", "step 26", {{"game_progress", 26}, {"item160", 1}}, 0, 0},
      {"02_09_az_door1", "step 79 with item 160", {{"game_progress", 79}, {"item160", 1}}, 160, kRandom},
      {"02_09_az_door1", "step 80, item 160 collected, empty hands", {{"game_progress", 80}, {"item160", 1}}, 0, 2029},
      {"02_09_az_door1", "step 80, item 160 not collected", {{"game_progress", 80}, {"item160", 0}}, 0, 2028},
      {"02_09_az_door1", "step 80 with the item before 160", {{"game_progress", 80}, {"item160", 1}}, 159, kRandom},
  });
}

// The story gates at every step of the location, the first stay and the later return: shut at
// each step where the story keeps them shut, open at every other.
TEST_F(Loc2Gates, TheStoryGatesAreShutAtEveryStepBeforeTheyOpenAndOpenAtEveryStepAfter) {
  tb::gates::expectSweeps({
      // Shut only while the father's last scene is still to come.
      {"02_05_az_to09", 0, {{20, 79, true}, {80, 80, false, 2020}, {81, 85, true}}, {{"02_06_dad2", 0}}},
      {"02_05_az_to09", 0, {{78, 82, true}}, {{"02_06_dad2", 1}}},
      // The gate of room 01, the crane in place and opened once: step 26 is the device's own click.
      {"02_01_az_to05",
       0,
       {{20, 24, false}, {25, 25, true}, {27, 31, true}, {78, 82, true}},
       {{"02_01_crane", 4}, {"02_01_az_to05", 1}}},
      {"02_01_az_to05", 0, {{25, 25, false, 2005}}, {{"02_01_crane", 3}, {"02_01_az_to05", 1}}},
      // The door of room 09, item 160 collected.
      {"02_09_az_door1",
       0,
       {{20, 26, false},
        {27, 27, true},
        {28, 29, false, 2022},
        {30, 79, false},
        {80, 80, false, 2029},
        {81, 85, false}},
       {{"item160", 1}}},
      {"02_09_az_door1", 160, {{20, 79, false, kRandom}, {80, 80, true}, {81, 85, false, kRandom}}, {{"item160", 1}}},
  });
}

}  // namespace

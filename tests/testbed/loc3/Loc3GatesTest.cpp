// Location 3's gates on the game folder, each clicked at the step just before the one that
// opens it: the steps of room 01, the mirror into its puzzle and the clock into the assembly
// puzzle. The game interface, the sound player and the camera manager are stand-ins that
// record what they hear; the hero's comments are read from "dialog_custom". Real Ogre with the
// GL render system.
#include "GateCases.h"
#include "ZoneCases.h"

#include <gtest/gtest.h>

namespace {

constexpr int kRandom = tb::kRandomComment;

class Loc3Gates : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { tb::gates::startOn("loc3_gates", 3, 1, 12); }
};

TEST_F(Loc3Gates, TheStepsTheMirrorAndTheClockStayShutAStepBeforeTheyOpen) {
  tb::gates::expectShut({
      // The steps, put in place with item 107: a refused click reports itself to the scenario.
      {"03_01_az_to03", "empty hands", {{"03_01_az_to03", 0}}, 0, 0, {"777"}},
      {"03_01_az_to03", "the clock's hands in hand", {{"03_01_az_to03", 0}}, 108, 0, {"777"}},
      // The mirror takes item 110 at step 12 once the keys have opened its lock.
      {"03_01_az_mirror",
       "step 12, still locked, item 110",
       {{"game_progress", 12}, {"03_01_az_mirror_keys", 0}},
       110,
       kRandom},
      {"03_01_az_mirror",
       "step 11, unlocked, item 110",
       {{"game_progress", 11}, {"03_01_az_mirror_keys", 1}},
       110,
       kRandom},
      {"03_01_az_mirror",
       "step 12, unlocked, the clock's numbers in hand",
       {{"game_progress", 12}, {"03_01_az_mirror_keys", 1}},
       109,
       kRandom},
      // The clock takes its hands (item 108) and numbers (item 109) at step 11.
      {"03_02_az_watches",
       "step 10 with its hands",
       {{"game_progress", 10}, {"03_02_watches_arrows", 0}},
       108,
       kRandom},
      {"03_02_az_watches",
       "step 11 with the steps in hand",
       {{"game_progress", 11}, {"03_02_watches_arrows", 0}},
       107,
       kRandom},
  });
}

// The mirror, unlocked, at every step of the location: it lets the hero in with item 110 at
// step 12 alone; with empty hands it answers by the step.
TEST_F(Loc3Gates, TheMirrorIsShutAtEveryStepBeforeAndAfterItsOwn) {
  tb::gates::expectSweeps({
      {"03_01_az_mirror",
       110,
       {{8, 11, false, kRandom}, {12, 12, true}, {13, 20, false, kRandom}},
       {{"03_01_az_mirror_keys", 1}}},
      {"03_01_az_mirror",
       0,
       {{8, 11, false, 3009}, {12, 12, false, 3008}, {13, 20, false}},
       {{"03_01_az_mirror_keys", 1}}},
  });
}

}  // namespace

// Location 5's gates on the game folder, each clicked at the step just before the one that
// opens it: the box of room 01, the ways to rooms 04 and 08, the psychologist and the mother.
// The game interface, the sound player and the camera manager are stand-ins that record what
// they hear; the hero's comments are read from "dialog_custom". Real Ogre with the GL render
// system.
#include "GateCases.h"
#include "ZoneCases.h"

#include <gtest/gtest.h>

namespace {

constexpr int kRandom = tb::kRandomComment;

class Loc5Gates : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { tb::gates::startOn("loc5_gates", 5, 1, 61, {}, {{"var.05_02_az_adv", "1"}}); }
};

TEST_F(Loc5Gates, PassagesStayShutAStepBeforeTheyOpen) {
  tb::gates::expectShut({
      // The box of room 01, opened with item 145.
      {"05_01_az_to03", "empty hands", {{"game_progress", 61}, {"05_01_box", 0}}, 0, 5006},
      {"05_01_az_to03", "the ladder in hand", {{"game_progress", 61}, {"05_01_box", 0}}, 162, 5006},
      // Room 01 to 04: at step 60 with empty hands, at 62 with item 146.
      {"05_01_az_to04", "step 59", {{"game_progress", 59}}, 0, 0},
      {"05_01_az_to04", "step 61 with item 146", {{"game_progress", 61}}, 146, 0},
      {"05_01_az_to04", "step 62 with empty hands", {{"game_progress", 62}}, 0, 5002},
      {"05_01_az_to04", "step 62 with the item before 146", {{"game_progress", 62}}, 145, 0},
      // Room 01 to 08 at step 69 with empty hands.
      {"05_01_az_to08", "step 68", {{"game_progress", 68}}, 0, 5005},
      {"05_01_az_to08", "step 69 with an item in hand", {{"game_progress", 69}}, 146, 5005},
  });
}

TEST_F(Loc5Gates, ThePsychologistAndTheMotherStayShutAStepBeforeTheyOpen) {
  tb::gates::expectShut({
      // The psychologist takes item 148 at 63, 149 at 65, 150 (once collected) at 66, 164 at 68.
      {"05_04_az_psych", "step 62 with item 148", {{"game_progress", 62}, {"item148", 1}}, 148, kRandom},
      {"05_04_az_psych", "step 63 with empty hands", {{"game_progress", 63}, {"item148", 1}}, 0, 5027},
      {"05_04_az_psych", "step 63 with the item after 148", {{"game_progress", 63}, {"item148", 1}}, 149, kRandom},
      {"05_04_az_psych", "step 64 with item 149", {{"game_progress", 64}}, 149, kRandom},
      {"05_04_az_psych", "step 65 with empty hands", {{"game_progress", 65}}, 0, 5008},
      {"05_04_az_psych",
       "step 66, item 150 not collected, in hand",
       {{"game_progress", 66}, {"item150", 0}},
       150,
       kRandom},
      {"05_04_az_psych", "step 66, item 150 not collected", {{"game_progress", 66}, {"item150", 0}}, 0, 5008},
      {"05_04_az_psych", "step 67 with item 164", {{"game_progress", 67}}, 164, kRandom},
      {"05_04_az_psych", "step 68 with empty hands", {{"game_progress", 68}}, 0, 5029},
      // The mother talks at 69 and 73, and takes items 156 to 158 at 75 once all three are collected.
      {"05_08_az_mom", "step 68", {{"game_progress", 68}}, 0, 0},
      {"05_08_az_mom", "step 69 with an item in hand", {{"game_progress", 69}}, 156, kRandom},
      {"05_08_az_mom", "step 72", {{"game_progress", 72}}, 0, 5015},
      {"05_08_az_mom", "step 74", {{"game_progress", 74}}, 0, 5031},
      {"05_08_az_mom",
       "step 75, one of the three not collected",
       {{"game_progress", 75}, {"item156", 1}, {"item157", 1}, {"item158", 0}},
       156,
       kRandom},
      {"05_08_az_mom",
       "step 75 with empty hands",
       {{"game_progress", 75}, {"item156", 1}, {"item157", 1}, {"item158", 1}},
       0,
       5032},
  });
}

// The story gates of room 01 at every step of the location: shut at each step before the one
// that opens them, open at it and at every step after it (the way to room 08 only at 69, the
// way to room 04 at 60 and from 62 or 63 on until 69).
TEST_F(Loc5Gates, TheStoryGatesAreShutAtEveryStepBeforeTheyOpenAndOpenAtEveryStepAfter) {
  tb::gates::expectSweeps({
      {"05_01_az_to08", 0, {{58, 68, false, 5005}, {69, 69, true}, {70, 80, false, 5005}}},
      {"05_01_az_to04", 0, {{58, 59, false}, {60, 60, true}, {61, 62, false, 5002}, {63, 68, true}, {69, 80, false}}},
      {"05_01_az_to04", 146, {{58, 61, false}, {62, 68, true}, {69, 80, false}}},
  });
}

}  // namespace

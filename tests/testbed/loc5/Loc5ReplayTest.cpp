// Location 5 played by the data kit's "loc5_chapter1.game.env" under -play through the real
// input manager, at the runner's frame length or at the one KRO_REPLAY_FRAME_MS gives
// (milliseconds): the game starts where location 4's second ride leaves the story (step 60 in
// room 01, a new game's state, a ready profile whose save tasks write) and the replay plays
// both story lines with the memory, pills and signs boards to the ride of room 20, which loads
// location 2. The test first checks that each board dealt what the replay was written for,
// then waits on the event player and on what the game sets, and reads the variables, the
// profile's save and the log. Real Ogre with the GL render system in a real X window.
#include "../loc2/Loc2Replays.h"
#include "Loc5Replays.h"
#include "app/GameApp.h"
#include "input/EventRecorder.h"
#include "input/InputManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

using loc2::framesFor;
using Runner = tb::GameRunner;

TEST(Loc5Chapter, TheReplayPlaysBothStoryLinesToLocation2) {
  if (const char* ms = std::getenv("KRO_REPLAY_FRAME_MS")) Runner::setFrameSeconds(std::strtof(ms, nullptr) / 1000);
  ASSERT_GT(Runner::frameSeconds(), 0.0f);
  std::cout << "frames of " << Runner::frameSeconds() * 1000 << " ms\n";
  kt::TempDir dir("loc5_chapter1");
  tb::readyProfile(dir.path());
  Runner::startPlaying("loc1", "loc5_chapter1.game.env", dir.path(), loc5::chapterStartVars());
  ASSERT_NE(g_app.input->player, nullptr);
  ASSERT_TRUE(g_app.input->player->playing());

  // The location's creation dealt the signs board: the layout the replay was written for.
  Runner::frames(2);
  ASSERT_EQ(loc2::dealProblem("05_14_base", loc2::dealsOf("loc5_chapter1").at("05_14_base"), loc5::signsDeal()), "");
  loc5::playToLocation2(dir.path());
}

// A deal is checked as far as it has been dealt: a board that dealt the replay's first cards
// so far is in step; one that dealt another card, or more rounds than the replay has, is told
// with its name and both layouts.
TEST(Loc5Deals, ADealIsCheckedAsFarAsItHasBeenDealt) {
  struct Case {
    std::vector<int> seen;
    std::string problem;
  };
  const Case cases[] = {
      {{6}, ""},
      {{6, 8, 7}, ""},
      {{6, 9}, "05_12_base dealt 6 9, the replay was written for 6 8"},
      {{6, 8, 7, 3}, "05_12_base dealt 6 8 7 3, the replay was written for 6 8 7"},
  };
  for (const Case& c : cases) {
    loc5::DealWatch watch;
    watch.expected["05_12_base"] = {6, 8, 7};
    watch.check("05_12_base", c.seen);
    EXPECT_EQ(watch.problem, c.problem) << loc2::layoutText(c.seen);
  }
}

}  // namespace

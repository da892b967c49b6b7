// Location 2 played by the data kit's replays under -play through the real input manager, at
// the runner's frame length or at the one KRO_REPLAY_FRAME_MS gives (milliseconds): the game
// starts where location 1 leaves the story (step 25 in room 01, a new game's state, a ready
// profile whose save tasks write) and "loc2_chapter1.game.env" plays the crane, the raven and
// the search of rooms 02 and 04. The test waits on the event player and on what the game
// sets, then reads the variables, the profile's save and the log. Real Ogre with the GL
// render system in a real X window.
#include "GameRunner.h"
#include "Loc1Menu.h"
#include "Loc1Replays.h"
#include "LocStart.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/EventRecorder.h"
#include "input/InputManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

namespace {

using Runner = tb::GameRunner;

// The tutorial looks up location 1's plate and papers wherever it is created; elsewhere
// they are missing.
const std::vector<std::string> kTutorialLookups = {"Can't find object [01_03_az_plate] by name!",
                                                   "Can't find object [01_05_az_papers] by name!"};

int framesFor(float seconds) { return static_cast<int>(seconds / Runner::frameSeconds()) + 1; }

// Location 2 as location 1's second chapter leaves it: a new game's state at story step 25 in
// room 01, the ready profile's name as the front end set it.
std::map<std::string, std::string> chapter1StartVars() {
  std::map<std::string, std::string> vars = tb::locStartVars(2, 1, 25, "100");
  vars["opt.load_from_save"] = "0";
  vars["var.name"] = tb::kReadyProfileName;
  return vars;
}

TEST(Loc2Chapter1, TheReplayPlaysTheCraneTheRavenAndTheSearch) {
  if (const char* ms = std::getenv("KRO_REPLAY_FRAME_MS")) Runner::setFrameSeconds(std::strtof(ms, nullptr) / 1000);
  ASSERT_GT(Runner::frameSeconds(), 0.0f);
  std::cout << "frames of " << Runner::frameSeconds() * 1000 << " ms\n";
  kt::TempDir dir("loc2_chapter1");
  tb::readyProfile(dir.path());
  Runner::startPlaying("loc1", "loc2_chapter1.game.env", dir.path(), chapter1StartVars());
  ASSERT_NE(g_app.input->player, nullptr);
  ASSERT_TRUE(g_app.input->player->playing());

  const bool done = Runner::framesUntil([] { return Runner::replayDone(); }, framesFor(200));
  const std::string log = Runner::log();
  std::cout << tb::chapterProblems(log) << "\n";
  for (int m : tb::roomMoves(log)) std::cout << m << " ";
  for (int i : {119, 120, 121}) std::cout << " item" << i << "=" << Runner::var("item" + std::to_string(i));
  std::cout << "\nmain at " << Runner::var("thread_00_cur__TASK") << ", raven at " << Runner::var("thread_02_cur__TASK")
            << ", room " << Runner::var("cur_room") << "\n";
  ASSERT_TRUE(done);
  EXPECT_EQ(Runner::var("02_01_crane"), 1);
  EXPECT_EQ(Runner::var("02_01_raven"), 1);
  EXPECT_EQ(log.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(log.find("Event player gives up"), std::string::npos);
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  EXPECT_EQ(tb::chapterProblems(log, kTutorialLookups), "");
}

}  // namespace

// The blocked passages of locations 2 and 3 as a restored game finds them: with the thorns
// cleared, the chest in place, the gate passed and the steps in place, location 2 and then
// location 3 loaded by the loader. First the gate's opening when its skeleton file has gone:
// the scenario that waits for it goes on. The game interface and the sound player
// are stand-ins that record what they hear. Real Ogre with the GL render system.
#include "GameRunner.h"
#include "LocStart.h"
#include "TestSupport.h"
#include "ZoneCases.h"
#include "objects/GameObject.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Runner = tb::GameRunner;
using Heard = std::vector<std::string>;

using tb::shown;

// The loader's load of a location's start scene (1000 + its number).
void loadLocation(int location) {
  const std::string line = "Scene 0" + std::to_string(location) + "_location_start.scene loaded";
  Runner::notify("00_loader", 1000 + location);
  ASSERT_TRUE(Runner::framesUntil([&] { return tb::occurrences(Runner::log(), line) == 1; }, 1500));
  Runner::frames(3);
  ASSERT_EQ(Runner::var("cur_loc"), location);
}

class Loc23Restored : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("loc23_restored");
    auto vars = tb::locStartVars(2, 1, 0);
    vars["var.02_01_kust"] = "1";
    vars["var.02_09_sunduk"] = "1";
    vars["var.02_01_az_to05"] = "1";
    vars["var.03_01_az_to03"] = "1";
    Runner::startOn("loc1", s_dir->path(), vars, tb::standIn("00_game_interface") + tb::standIn("00_movies"));
    Runner::frames(3);
    ASSERT_TRUE(tb::loaderFadeOver());
  }
  static kt::TempDir* s_dir;
};
kt::TempDir* Loc23Restored::s_dir = nullptr;

TEST_F(Loc23Restored, AGateThatCannotOpenStillAnswersTheScenario) {
  ASSERT_EQ(std::remove((s_dir->path() + "/02_01_gate_01.skeleton").c_str()), 0);
  const size_t mark = Runner::log().size();
  Runner::notify("02_01_az_to05", 152);
  Runner::frames(3);
  EXPECT_EQ(tb::heardSince(mark, "00_movies"), Heard{"2002 from 02_01_az_to05"});
  EXPECT_EQ(tb::heardFrom(mark, "00_game_interface", "02_01_az_to05"), Heard{"152"}) << "at once";
  EXPECT_NE(Runner::log().find("the gate did not open", mark), std::string::npos);
}

TEST_F(Loc23Restored, Location2ShowsTheClearedThornsThePlacedChestAndTheOpenGate) {
  // The location loaded again, as from the save: its objects are made with the variables set.
  loadLocation(2);
  EXPECT_FALSE(shown("02_01_thorns"));
  EXPECT_TRUE(shown("02_09_chest"));
  Ogre::Entity* gate = Runner::object("02_01_gate")->entity;
  ASSERT_TRUE(gate->hasAnimationState("02"));
  EXPECT_TRUE(gate->getAnimationState("02")->getEnabled()) << "the gate stands open";
}

TEST_F(Loc23Restored, Location3ShowsTheStepsInPlace) {
  loadLocation(3);
  EXPECT_TRUE(shown("03_01_step"));
  EXPECT_FALSE(shown("03_01_stepshadow"));
}

}  // namespace

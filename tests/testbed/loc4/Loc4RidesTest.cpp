// The car ride of room 31 that ends location 4, on the game folder in the test process at
// 50 frames a second of game clock: back to location 1 at story step 41, on to location 5 at
// step 52, only the hidden interface at other steps, and a drive that cannot start. The game
// interface, the sound player and the loader are stand-ins that record what they hear. Real
// Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "LocStart.h"
#include "RoomTurns.h"
#include "TestSupport.h"
#include "ZoneCases.h"
#include "objects/GameObject.h"
#include "services/OptionServices.h"

#include <OgreAnimationState.h>
#include <OgreSkeletonManager.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

using tb::shown;
std::string drive(const std::string& name) {
  CGameObject* o = Runner::object(name);
  return o && o->linkedAnimation ? o->linkedAnimation->getAnimationName() : "";
}
void enter() { Runner::notify("04_31_bk", 100, "01_cam_move"); }

class Loc4Rides : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("loc4_rides");
    Runner::startOn("loc1", s_dir->path(), tb::locStartVars(4, 31, 0),
                    tb::standIn("00_game_interface") + tb::standIn("00_movies") + tb::standIn("00_loader"));
    Runner::frames(3);
  }
  static kt::TempDir* s_dir;
};
kt::TempDir* Loc4Rides::s_dir = nullptr;

TEST_F(Loc4Rides, AtOtherStepsAnEntryOnlyHidesTheInterfaceAndStrayNumbersDoNothing) {
  EXPECT_FALSE(shown("04_31_moveobj1"));
  OptionServices::setVarI("game_progress", 40);
  const int hidden = heard("00_game_interface", 68, "04_31_bk");
  enter();
  Runner::frames(2);
  EXPECT_EQ(heard("00_game_interface", 68, "04_31_bk"), hidden + 1);
  for (int stray : {1, 4242, 0}) Runner::notify("04_31_bk", stray);
  Runner::frames(80);
  EXPECT_EQ(drive("04_31_moveobj1"), "");
  EXPECT_FALSE(shown("04_31_moveobj1"));
  EXPECT_EQ(heard("00_movies", 7001, "04_31_bk"), 0);
  EXPECT_EQ(heard("00_loader", 1001) + heard("00_loader", 1005), 0);
  EXPECT_EQ(Runner::var("game_progress"), 40);
}

struct Ride {
  int progress, after;
  const char* anim;
  int seconds;  // the fixture's length of the drive
  int load;
};

TEST_F(Loc4Rides, RideDrivesAndLoadsTheLocationOfItsStoryStep) {
  const Ride rides[] = {{41, 42, "03", 2, 1001}, {52, 60, "05", 3, 1005}};
  for (const Ride& r : rides) {
    SCOPED_TRACE(r.progress);
    const int sounds = heard("00_movies", 7001, "04_31_bk");
    OptionServices::setVarI("game_progress", r.progress);
    enter();
    Runner::frame();
    EXPECT_EQ(Runner::var("game_progress"), r.after);
    const int started = tb::msUntil([&] { return drive("04_31_moveobj1") == r.anim; }, 100);
    EXPECT_NEAR(20 + started, 1000, 40);
    EXPECT_TRUE(shown("04_31_moveobj1"));
    Runner::frame();
    EXPECT_EQ(heard("00_movies", 7001, "04_31_bk"), sounds + 1);
    // A stray number during the drive does not end it.
    Runner::notify("04_31_bk", 4242);
    Runner::frames(2);
    EXPECT_EQ(heard("00_loader", r.load), 0);
    const int loaded = tb::msUntil([&] { return heard("00_loader", r.load) == 1; }, 250);
    EXPECT_NEAR(40 + loaded, r.seconds == 2 ? 2000 : 2500, 80);
    EXPECT_EQ(heard("00_loader", r.load, "04_31_bk"), 0) << "the load is asked with no sender";
    Runner::frame();
    EXPECT_EQ(heard("00_movies", 7002, "04_31_bk"), sounds + 1);
    Runner::frames(10);
  }
}

TEST_F(Loc4Rides, RideWhoseDriveCannotStartStillLoads) {
  const char* file = "01_20_moveobj1_03.skeleton";
  Ogre::SkeletonManager::getSingleton().remove(file, "General");
  ASSERT_EQ(std::remove((s_dir->path() + "/" + file).c_str()), 0);
  const int loads = heard("00_loader", 1001);
  OptionServices::setVarI("game_progress", 41);
  enter();
  EXPECT_NEAR(tb::msUntil([loads] { return heard("00_loader", 1001) == loads + 1; }, 100), 1000, 60);
  EXPECT_EQ(tb::occurrences(Runner::log(), "WARNING: 04_31_bk: 03 of 01_20_moveobj1_03.skeleton did not start"), 1);
  EXPECT_EQ(tb::occurrences(Runner::log(), "Exception in script"), 0);
}

// Last: it moves through the rooms with more than one camera.
TEST_F(Loc4Rides, TurningToAnotherCameraOfARoomKeepsTheRoomOnScreen) {
  tb::expectTurnsKeepTheirRoom(4, {25, 27, 28, 29, 30});
}

}  // namespace

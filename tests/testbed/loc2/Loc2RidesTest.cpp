// The car ride of room 29 that ends location 2, on the game folder in the test process at
// 50 frames a second of game clock: the first ride with its dialog, the second with its
// motor, entries at other story steps, and a ride whose first drive cannot start. The game
// interface, the sound player, the dialog player and the loader are stand-ins that record
// what they hear (the test answers for the dialog player). Real Ogre with the GL render
// system in a real X window.
#include "GameRunner.h"
#include "LocStart.h"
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
int loads() { return heard("00_loader", 1004); }
void enter() { Runner::notify("02_29_bk", 100, "01_cam_move"); }

class Loc2Rides : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("loc2_rides");
    Runner::startOn("loc1", s_dir->path(), tb::locStartVars(2, 29, 0),
                    tb::standIn("00_game_interface") + tb::standIn("00_movies") + tb::standIn("02_dialogs") +
                        tb::standIn("00_loader"));
    Runner::frames(3);
  }
  static kt::TempDir* s_dir;
};
kt::TempDir* Loc2Rides::s_dir = nullptr;

// Before any ride: the entry hides the interface and nothing else happens.
TEST_F(Loc2Rides, AtOtherStepsAnEntryOnlyHidesTheInterfaceAndStrayNumbersDoNothing) {
  for (const char* name : {"02_29_moveobj1", "02_29_moveobj3", "02_29_moveobj4", "02_29_car_end"})
    EXPECT_FALSE(shown(name)) << name;
  OptionServices::setVarI("game_progress", 50);
  const int hidden = heard("00_game_interface", 68, "02_29_bk");
  enter();
  Runner::frames(2);
  EXPECT_EQ(heard("00_game_interface", 68, "02_29_bk"), hidden + 1);
  for (int stray : {4242, 2018, 0}) Runner::notify("02_29_bk", stray);
  Runner::frames(80);
  EXPECT_EQ(drive("02_29_moveobj1"), "");
  EXPECT_EQ(heard("02_dialogs", 2018), 0);
  EXPECT_EQ(loads(), 0);
  EXPECT_EQ(Runner::var("game_progress"), 50);
}

TEST_F(Loc2Rides, FirstRideDrivesTalksAndDrivesOnToLocation4) {
  OptionServices::setVarI("game_progress", 31);
  enter();
  Runner::frame();
  EXPECT_EQ(Runner::var("game_progress"), 40);
  const int started = tb::msUntil([] { return drive("02_29_moveobj1") == "02_1"; }, 100);
  EXPECT_NEAR(20 + started, 1000, 40);
  EXPECT_TRUE(shown("02_29_moveobj1"));
  Runner::frame();
  EXPECT_EQ(heard("00_movies", 7001, "02_29_bk"), 1);
  const int talked = tb::msUntil([] { return heard("02_dialogs", 2018, "02_29_bk") == 1; }, 150);
  EXPECT_NEAR(20 + talked, 1500, 60);
  Runner::frame();
  EXPECT_EQ(drive("02_29_moveobj1"), "02_2") << "the car rolls on while they talk";
  EXPECT_EQ(heard("00_movies", 7002, "02_29_bk"), 1);
  // Another entry during the dialog starts no ride.
  enter();
  Runner::frames(60);
  EXPECT_EQ(drive("02_29_moveobj1"), "02_2");
  EXPECT_EQ(heard("02_dialogs", 2018, "02_29_bk"), 1);
  EXPECT_EQ(loads(), 0);
  Runner::notify("02_29_bk", 2018, "02_dialogs");
  Runner::frames(2);
  EXPECT_EQ(drive("02_29_moveobj1"), "02_3");
  EXPECT_EQ(heard("00_movies", 2031, "02_29_bk"), 1);
  const int loaded = tb::msUntil([] { return loads() == 1; }, 150);
  EXPECT_NEAR(40 + loaded, 1500, 60);
  EXPECT_EQ(heard("00_loader", 1004, "02_29_bk"), 0) << "the load is asked with no sender";
  EXPECT_EQ(heard("00_movies", 7004, "02_29_bk"), 1);
}

TEST_F(Loc2Rides, SecondRideStartsAndStopsTheMotorAndLoadsAtTheEndOfTheCarsDrive) {
  OptionServices::setVarI("game_progress", 81);
  const int before = loads();
  enter();
  Runner::frame();
  EXPECT_EQ(Runner::var("game_progress"), 82);
  int motorOn = -1, motorOff = -1, loaded = -1;
  for (int f = 1; f <= 400 && loaded < 0; ++f) {
    Runner::frame();
    const int ms = 20 + 20 * f;
    if (motorOn < 0 && heard("00_movies", 7005, "02_29_bk") == 1) motorOn = ms;
    if (motorOff < 0 && heard("00_movies", 7006, "02_29_bk") == 1) motorOff = ms;
    if (loads() == before + 1) loaded = ms;
    if (ms == 1100) {
      for (const char* part : {"02_29_moveobj1", "02_29_moveobj4", "02_29_car_end"}) {
        EXPECT_TRUE(shown(part)) << part;
        EXPECT_EQ(drive(part), "07") << part;
      }
    }
  }
  // Each timer of the chain and each notify to the stand-in adds up to a frame.
  EXPECT_NEAR(motorOn, 1600, 100);
  EXPECT_NEAR(motorOff - motorOn, 1800, 60);
  EXPECT_NEAR(loaded, 1000 + 4000, 80);
  for (int sound : {7003, 6008, 6010}) EXPECT_EQ(heard("00_movies", sound, "02_29_bk"), 1) << sound;
  EXPECT_EQ(tb::occurrences(Runner::log(), "\n start motor"), 1);
  EXPECT_EQ(tb::occurrences(Runner::log(), "\n stop motor"), 1);
}

TEST_F(Loc2Rides, RideWhoseFirstDriveCannotStartStillEndsInTheLoad) {
  const char* file = "01_20_moveobj1_02_1.skeleton";
  Ogre::SkeletonManager::getSingleton().remove(file, "General");
  ASSERT_EQ(std::remove((s_dir->path() + "/" + file).c_str()), 0);
  OptionServices::setVarI("game_progress", 31);
  const int before = loads();
  enter();
  // The drive counts as ended at once: the dialog starts a second after the entry.
  const int talked = tb::msUntil([] { return heard("02_dialogs", 2018, "02_29_bk") == 2; }, 100);
  EXPECT_NEAR(talked, 1000, 60);
  Runner::notify("02_29_bk", 2018, "02_dialogs");
  EXPECT_GE(tb::msUntil([before] { return loads() == before + 1; }, 150), 0);
  EXPECT_EQ(tb::occurrences(Runner::log(), "WARNING: 02_29_bk: 02_1 of 01_20_moveobj1_02_1.skeleton did not start"), 1);
  EXPECT_EQ(tb::occurrences(Runner::log(), "Exception in script"), 0);
}

}  // namespace

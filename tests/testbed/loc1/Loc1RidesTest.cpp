// The car ride out of location 1 (room 20) on the location's fixture, and the candle scene
// of room 25 in a room that lacks one of its particle systems and its candle light, in the
// test process at 50 frames a second of game clock. The rides run to the real loader's
// loads of the stub start scenes of locations 2 and 4, and back to location 1 for the
// next ride. Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "Loc1Start.h"
#include "LocSuite.h"
#include "TestSupport.h"
#include "ZoneCases.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "probes/ReadOut.h"
#include "services/OptionServices.h"

#include <OgreAnimationState.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

using tb::logged;
using tb::shown;

class Loc1Rides : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &tb::startLocationSuite("loc1_rides", tb::loc1StartVars(), {"00_game_interface", "00_movies"},
                                    tb::leftOut("01_25_candle_pe_03") + tb::leftOut("01_25_Omni01"));
  }
  static kt::TempDir* s_dir;
};
kt::TempDir* Loc1Rides::s_dir = nullptr;

TEST_F(Loc1Rides, CandleSceneWithoutACandleSystemAndTheCandleLightStillEnds) {
  ASSERT_EQ(Runner::handle("01_25_Omni01"), 0);
  CHero& guy = *dynamic_cast<CHero*>(Runner::object("01_guy"));
  guy.place(Ogre::Vector3(0, -250, 0), Ogre::Vector3::ZERO);
  Runner::frames(2);
  Runner::notify("01_25_base", 99);
  Runner::notify("01_25_base", 151);
  ASSERT_GE(tb::msUntil([] { return heard("00_game_interface", 151, "01_25_base") == 1; }, 1500), 0);
  Runner::notify("01_25_base", 153);
  const int ms = tb::msUntil([] { return heard("00_game_interface", 153, "01_25_base") == 1; }, 700);
  EXPECT_NEAR(ms, 10500, 100);
  // The two lesser candles went out all the same; the hero stayed where he stood.
  EXPECT_FLOAT_EQ(Runner::unitGrey("01_25_sfire1"), 0.0f);
  EXPECT_FLOAT_EQ(Runner::unitGrey("01_25_sfire3"), 0.0f);
  EXPECT_EQ(guy.node->getPosition(), Ogre::Vector3(0, -250, 0));
  EXPECT_EQ(logged("WARNING: 01_25_base: no particle system [01_25_candle_pe_03], skipped"), 1);
  EXPECT_EQ(logged("WARNING: 01_25_base: no light [01_25_Omni01], skipped"), 1);
  EXPECT_EQ(logged("Exception in script"), 0);
}

// The ride's object plays that animation now.
bool riding(const std::string& anim) {
  CGameObject* car = Runner::object("01_20_moveobj1");
  return car && car->linkedAnimation && car->linkedAnimation->getAnimationName() == anim;
}

TEST_F(Loc1Rides, RidesLeaveForLocation4OrAtStep25ForLocation2AndNeverStrandThePlayer) {
  struct Case {
    int progress;
    const char* anim;  // the ride animation, "" when it cannot start
    int loc;
    int untilLoadMs;  // from the room entry to the loader's fade-out: 1 s, the ride, 1 s
  };
  const Case cases[] = {{30, "04", 4, 1000 + 3000 + 1000}, {25, "01", 2, 1000 + 2000 + 1000}, {25, "", 2, 1000 + 1000}};
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anim);
    if (!first) {
      // Back to location 1 (its own start scene) from the location of the last ride; the last
      // one's car has no skeleton.
      if (!*c.anim) {
        std::string dyn = kt::readFile(s_dir->path() + "/01_20_dyn.scene");
        dyn.replace(dyn.find("01_20_moveobj1.mesh"), 19, "00_box.mesh");
        kt::writeFile(s_dir->path() + "/01_20_dyn.scene", dyn);
      }
      Runner::notify("00_loader", 1001);
      ASSERT_TRUE(Runner::framesUntil([] { return Runner::object("01_20_bk") != nullptr; }, 600));
      Runner::frames(3);
    }
    OptionServices::setVarI("game_progress", c.progress);
    const std::string loadedLine = "Scene 0" + std::to_string(c.loc) + "_location_start.scene loaded";
    const int loadsBefore = logged(loadedLine);
    EXPECT_FALSE(shown("04_31_moveobj1"));
    Runner::notify("01_20_bk", 100, "01_cam_move");
    Runner::frames(2);
    int ms = 40;
    EXPECT_EQ(readout::rideTargetLocation(), c.loc);
    if (first) {
      EXPECT_EQ(heard("00_game_interface", 68, "01_20_bk"), 1);
      // A second 100 and a stray number while the ride waits to start change nothing.
      Runner::notify("01_20_bk", 100, "01_cam_move");
      Runner::notify("01_20_bk", 12345);
      Runner::frames(20);
      ms += 400;
      EXPECT_EQ(readout::rideStep(), -1);
      EXPECT_EQ(Runner::var("cur_loc"), 1);
      EXPECT_EQ(heard("00_game_interface", 68, "01_20_bk"), 1);
    }
    // A stray number during the ride does not end it either.
    bool rode = false, strayDone = false;
    const int toLoad = tb::msUntil(
        [&] {
          if (*c.anim && riding(c.anim)) {
            rode = true;
            if (!strayDone) {
              strayDone = true;
              Runner::notify("01_20_bk", 4242);
            }
          }
          return readout::loaderFadeState() == 2;
        },
        400);
    EXPECT_NEAR(ms + toLoad, c.untilLoadMs, 150);  // the queued notifies add a few frames
    ASSERT_TRUE(Runner::framesUntil([&] { return logged(loadedLine) > loadsBefore; }, 300));
    EXPECT_EQ(rode, *c.anim != 0);
    EXPECT_EQ(Runner::var("cur_loc"), c.loc);
    if (first) {
      EXPECT_EQ(heard("00_movies", 7001, "01_20_bk"), 1);
      EXPECT_EQ(heard("00_movies", 7002, "01_20_bk"), 1);
    }
    first = false;
  }
  EXPECT_EQ(logged("ERROR: startLinkedAnimation failed! Entity 01_20_moveobj1 has no skeleton!"), 1);
}

}  // namespace

// The camera manager's room entry on the fixture's location 1 and location 4 rooms, in
// the test process at 50 frames a second of game clock: the hero's placement by the room
// left, the rooms where the hero is not drawn, the room-entered notifies, the room
// lights, the dialog backdrops and the field of view. Both locations' scenes are loaded
// at once; a case of location 4 sets "cur_loc" as the location loader would. Real Ogre
// with the GL render system in a real X window.
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "sc-hdr/tables/RoomEntry.h"
#include "services/OptionServices.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const std::string kNodes =
    tb::managerAndStandIns({"00_game_interface", "00_hint", "00_movies", "00_tutorial", "01_02_az_admin",
                            "01_02_az_director", "01_12_az_admin", "04_02_az_director", "zone_a"});

class RoomEntry : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("roomentry");
    tb::GameRunner::start(s_dir->path(), {{"opt.game_state", "0"}, {"var.cur_loc", "1"}, {"var.game_progress", "5"}},
                          kNodes, {"re_location1.scene", "re_location4.scene", "re_director.scene"});
    tb::GameRunner::frames(3);
    tb::GameRunner::framesUntil(tb::loaderFaded, 200);
  }
  void SetUp() override {
    g_app.options.setVarI("cur_loc", 1);
    g_app.options.setVarI("game_progress", 5);
    OptionServices::setOptionI("load_from_save", 0);
  }

  // Room `room`, camera `cam`, entered from `prev` as the manager's fade step at black
  // runs it (the loader sends the manager 666 there).
  static void enter(int room, int cam, int prev) {
    tb::GameRunner::notify("01_cam_move", 50000 + prev * 100 + 1);
    tb::GameRunner::notify("01_cam_move", 50000 + room * 100 + cam);
    ASSERT_EQ(tb::GameRunner::var("prev_room"), prev);
    tb::GameRunner::notify("01_cam_move", 666);
    // The other objects hear their notifies in the next delivery.
    tb::GameRunner::frame();
  }
  static Ogre::SceneNode* hero() { return tb::GameRunner::object("01_guy")->node; }
  // The hero is turned by that many degrees about the Z axis, and about no other.
  static bool turnedBy(float degrees) {
    const Ogre::Quaternion want(Ogre::Degree(degrees), Ogre::Vector3::UNIT_Z);
    return hero()->getOrientation().equals(want, Ogre::Degree(0.01f));
  }
  static bool heroShown() { return g_app.sceneMgr->getEntity("01_guy")->getVisible(); }
  static bool shown(const std::string& name) {
    if (g_app.sceneMgr->hasLight(name)) return g_app.sceneMgr->getLight(name)->getVisible();
    return g_app.sceneMgr->getEntity(name)->getVisible();
  }
  static float fovOf(const std::string& camera) {
    return g_app.sceneMgr->getCamera(camera + "_cam")->getFOVy().valueDegrees();
  }
  static int heard(const std::string& who, int value, const std::string& from = "") {
    return kt::countOf(tb::GameRunner::log(), "test_echo " + who + ": notify " + std::to_string(value) + " from " +
                                                  (from.empty() ? "none" : from));
  }
  // Every light of the location's list is hidden but `on`.
  static void expectOnlyLights(const std::vector<std::string>& all, const std::vector<std::string>& on) {
    for (const std::string& l : all) {
      const bool wanted = std::find(on.begin(), on.end(), l) != on.end();
      EXPECT_EQ(shown(l), wanted) << l;
    }
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* RoomEntry::s_dir = nullptr;

const std::vector<std::string> kLoc4Lights = {
    "04_01_Direct01",   "04_01_Direct02",  "04_01_Spot01",     "04_01_Spot02",       "04_02_Direct01",
    "04_02_Direct02",   "04_02_Spot01",    "04_02_Direct01_L", "04_02_Direct02_L",   "04_02_Spot01_L",
    "04_02_Spot02_L",   "04_03_Spot01",    "04_03_Direct01",   "04_03_Direct02",     "04_03_Direct01_L",
    "04_03_Direct02_L", "04_03_Spot01_L",  "04_03_Spot02_L",   "04_25_Fin_Direct01", "04_25_Fin_Direct02",
    "04_25_Fin_Spot01", "04_25_Fin_Spot02"};

TEST_F(RoomEntry, TheHeroStandsWhereTheRoomLeftPutsIt) {
  struct Case {
    int room, prev;
    float x, y, z, rz;
  };
  const Case cases[] = {
      {2, 24, -301.7f, -272.5f, 0, -153}, {2, 12, 235, -280, 0, 180}, {2, 1, -70, 290, 0, -90}, {12, 2, -324, 0, 0, 0},
      {12, 24, -220, -190, 0, 90},        {1, 12, 53, -823, 0, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("room " + std::to_string(c.room) + " from " + std::to_string(c.prev));
    enter(c.room, 1, c.prev);
    EXPECT_TRUE(heroShown());
    const Ogre::Vector3 p = hero()->getPosition();
    EXPECT_NEAR(p.x, c.x, 1e-3);
    EXPECT_NEAR(p.y, c.y, 1e-3);
    EXPECT_NEAR(p.z, c.z, 1e-3);
    EXPECT_TRUE(turnedBy(c.rz));
    char cam[32];
    std::snprintf(cam, sizeof cam, "01_%02d_Camera01", c.room);
    EXPECT_FLOAT_EQ(g_app.camera->getFOVy().valueDegrees(), fovOf(cam));
  }
}

TEST_F(RoomEntry, AMoveWithinTheRoomThenAFadePlacesTheHeroAtTheOtherEntry) {
  enter(2, 1, 24);
  ASSERT_NEAR(hero()->getPosition().x, -301.7f, 1e-3);
  tb::GameRunner::notify("01_cam_move", 6101, "zone_a");
  tb::GameRunner::notify("01_cam_move", 666);
  EXPECT_EQ(tb::GameRunner::var("prev_room"), 2);
  EXPECT_NEAR(hero()->getPosition().x, 220, 1e-3);
  EXPECT_NEAR(hero()->getPosition().y, -600, 1e-3);
  EXPECT_TRUE(turnedBy(180));
  tb::GameRunner::framesUntil([] { return tb::GameRunner::var("is_camera_moving") == 0; }, 300);
}

TEST_F(RoomEntry, ARestoredGameStandsTheHeroAtItsSavedPose) {
  OptionServices::setOptionI("load_from_save", 1);
  g_app.options.setVarI("01_guy_pos_x", 17);
  g_app.options.setVarI("01_guy_pos_y", -42);
  g_app.options.setVarI("01_guy_pos_z", 3);
  g_app.options.setVarI("01_guy_rot_z", 75);
  for (int prev : {24, 12}) {
    enter(2, 1, prev);
    EXPECT_EQ(hero()->getPosition(), Ogre::Vector3(17, -42, 3)) << "from " << prev;
    EXPECT_TRUE(turnedBy(75));
  }
}

TEST_F(RoomEntry, WhereTheHeroIsHiddenTheRestOfTheEntryStillRuns) {
  enter(2, 1, 12);
  const Ogre::Vector3 before = hero()->getPosition();
  g_app.sceneMgr->getEntity("09_director")->setVisible(true);
  const int movies = heard("00_movies", 10001);
  const int director = heard("01_02_az_director", 98);
  enter(24, 1, 2);
  EXPECT_FALSE(heroShown());
  EXPECT_EQ(hero()->getPosition(), before) << "no placement in a room without the hero";
  EXPECT_EQ(heard("00_movies", 10001), movies + 1);
  EXPECT_EQ(heard("01_02_az_director", 98), director + 1);
  EXPECT_FALSE(shown("09_director"));
  // Room 24 is lit by room 2's lights.
  EXPECT_TRUE(shown("01_02_Spot01") && shown("01_02_Spot02") && shown("01_02_Direct01"));
  EXPECT_FALSE(shown("01_01_Spot01") || shown("01_12_Direct01") || shown("01_25_Omni01"));
  // Back in room 2 the hero is drawn again and placed.
  enter(2, 1, 24);
  EXPECT_TRUE(heroShown());
  EXPECT_NEAR(hero()->getPosition().x, -301.7f, 1e-3);
}

TEST_F(RoomEntry, RoomEnteredNotifiesGoToTheirObjectsWithTheirSenders) {
  const int tutorial = heard("00_tutorial", 152, "01_cam_move");
  const int admin = heard("01_02_az_admin", 99);
  const int movies = heard("00_movies", 10001);
  enter(2, 1, 12);
  EXPECT_EQ(heard("00_tutorial", 152, "01_cam_move"), tutorial + 1);
  EXPECT_EQ(heard("01_02_az_admin", 99), admin + 1);
  EXPECT_EQ(heard("00_movies", 10001), movies + 1);
  // Room 12's administrator hears 100 only at game progress 6.
  const int plain = heard("01_12_az_admin", 99);
  const int six = heard("01_12_az_admin", 100);
  enter(12, 1, 2);
  g_app.options.setVarI("game_progress", 6);
  enter(12, 1, 2);
  EXPECT_EQ(heard("01_12_az_admin", 99), plain + 1);
  EXPECT_EQ(heard("01_12_az_admin", 100), six + 1);
  // Location 1's lights: room 12 by its own.
  EXPECT_TRUE(shown("01_12_Spot01"));
  EXPECT_FALSE(shown("01_02_Spot01"));
}

TEST_F(RoomEntry, LocationFourLightsFollowProgressLampsAndRoom25sCameras) {
  g_app.options.setVarI("cur_loc", 4);
  struct Case {
    int room, cam, progress, lamps;
    std::vector<std::string> on;
  };
  const std::vector<std::string> room3 = {"04_03_Spot01", "04_03_Direct01", "04_03_Direct02"};
  const std::vector<std::string> room3Lamps = {"04_03_Direct01_L", "04_03_Direct02_L", "04_03_Spot01_L",
                                               "04_03_Spot02_L"};
  const Case cases[] = {
      {2, 1, 47, 0, {"04_02_Direct01", "04_02_Direct02", "04_02_Spot01"}},
      {2, 1, 48, 0, {"04_02_Direct01_L", "04_02_Direct02_L", "04_02_Spot01_L", "04_02_Spot02_L"}},
      {3, 1, 48, 0, room3},
      {3, 1, 48, 1, room3Lamps},
      {25, 5, 48, 0, room3},
      {25, 5, 48, 1, room3Lamps},
      {25, 6, 48, 1, {"04_25_Fin_Direct01", "04_25_Fin_Direct02", "04_25_Fin_Spot01", "04_25_Fin_Spot02"}},
      {25, 7, 48, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("room " + std::to_string(c.room) + " camera " + std::to_string(c.cam) + " progress " +
                 std::to_string(c.progress) + " lamps " + std::to_string(c.lamps));
    g_app.options.setVarI("game_progress", c.progress);
    g_app.options.setVarI("04_08_lamps", c.lamps);
    enter(c.room, c.cam, c.room == 2 ? 3 : 2);
    expectOnlyLights(kLoc4Lights, c.on);
    char cam[32];
    std::snprintf(cam, sizeof cam, "04_%02d_Camera01", c.room);
    EXPECT_FLOAT_EQ(g_app.camera->getFOVy().valueDegrees(), fovOf(cam)) << "camera 01 gives the room's view";
  }
  // Room 2 of location 4 tells its director.
  EXPECT_GE(heard("04_02_az_director", 101), 2);
}

TEST_F(RoomEntry, DialogBackdropsFollowTheCamera) {
  const std::vector<std::string> others = {"01_24_rectdlg1", "01_24_svet1", "01_24_rectdlg2", "01_24_rectdlg2b",
                                           "01_24_svet2b"};
  const std::string missing = "WARNING: Can't find object [01_24_svet2] by name!";
  enter(24, 2, 2);
  EXPECT_TRUE(shown("01_24_rectdlg1") && shown("01_24_svet1"));
  const int warnings = tb::occurrences(tb::GameRunner::log(), missing);
  // The instant set of a dialog shows its camera's backdrop.
  tb::GameRunner::notify("01_cam_move", 52401);
  EXPECT_TRUE(shown("01_24_rectdlg1b"));
  EXPECT_TRUE(shown("01_24_svet1b"));
  for (const std::string& o : others) EXPECT_FALSE(shown(o)) << o;
  EXPECT_EQ(tb::occurrences(tb::GameRunner::log(), missing), warnings + 1)
      << "the missing object is reported once and the list goes on";
  // Location 4, room 25: camera 6 shows bk3 alone.
  g_app.options.setVarI("cur_loc", 4);
  tb::GameRunner::notify("01_cam_move", 52506);
  EXPECT_TRUE(shown("04_25_bk3"));
  for (const char* o : {"04_25_bk1", "04_25_svet1", "04_25_bk1bl", "04_25_svet1bl", "04_25_bk1br", "04_25_svet1br",
                        "04_25_bk2", "04_25_svet2"})
    EXPECT_FALSE(shown(o)) << o;
  tb::GameRunner::notify("01_cam_move", 52504);
  EXPECT_TRUE(shown("04_25_bk1") && shown("04_25_svet1"));
  EXPECT_FALSE(shown("04_25_bk3"));
}

// A room change through the loader's fade runs the entry at black.
TEST_F(RoomEntry, ARoomChangeEntersTheRoomAtBlack) {
  enter(12, 1, 2);
  tb::GameRunner::framesUntil(tb::loaderFaded, 300);
  tb::GameRunner::notify("01_cam_move", 80201, "zone_a");
  EXPECT_NEAR(hero()->getPosition().x, -324, 1e-3) << "still room 12's entry before black";
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return heard("zone_a", 80201, "01_cam_move") == 1; }, 200));
  EXPECT_NEAR(hero()->getPosition().x, 235, 1e-3);
  EXPECT_NEAR(hero()->getPosition().y, -280, 1e-3);
  EXPECT_FLOAT_EQ(g_app.camera->getFOVy().valueDegrees(), fovOf("01_02_Camera01"));
  tb::GameRunner::framesUntil(tb::loaderFaded, 300);
}

// Nothing else went wrong: the one backdrop the fixture lacks is the only object missing.
TEST_F(RoomEntry, OnlyTheMissingBackdropIsReported) {
  std::string problems = tb::GameRunner::problems();
  const std::string expected = "WARNING: Can't find object [01_24_svet2] by name!";
  for (size_t at = problems.find(expected); at != std::string::npos; at = problems.find(expected))
    problems.erase(at, expected.size());
  EXPECT_EQ(problems.find_first_not_of("Kro-> \n"), std::string::npos) << problems;
}

// The hidden-room rows against the rooms where the hero walks.
TEST(RoomEntryTables, TheHeroWalksInTheseRoomsOnly) {
  const std::vector<std::vector<int>> walks = {{1, 2, 6, 9, 12, 13}, {1, 5, 6, 9}, {1, 2}, {1, 2, 3}, {1, 4, 8}};
  for (int loc = 1; loc <= 5; ++loc)
    for (int room = 1; room <= 31; ++room) {
      const auto& w = walks[loc - 1];
      EXPECT_EQ(heroVisibleIn(loc, room), std::find(w.begin(), w.end(), room) != w.end() ? 1 : 0)
          << loc << ", " << room;
    }
  EXPECT_EQ(heroVisibleIn(6, 20), 1) << "every other location shows the hero";
  // Every room with placements has one entry for the rooms it does not list.
  for (int i = 0; i < static_cast<int>(kHeroEntries.size()); ++i) {
    int others = 0;
    for (int j = 0; j < static_cast<int>(kHeroEntries.size()); ++j)
      if (kHeroEntries[j].loc == kHeroEntries[i].loc && kHeroEntries[j].room == kHeroEntries[i].room &&
          kHeroEntries[j].prev[0] == 0)
        ++others;
    EXPECT_EQ(others, 1) << kHeroEntries[i].loc << ", " << kHeroEntries[i].room;
  }
  const HeroEntry none = heroEntryFor(1, 20, 2);
  EXPECT_EQ(Ogre::Vector3(none.x, none.y, none.z), Ogre::Vector3::ZERO);
  EXPECT_EQ(none.rz, 0.f);
}

}  // namespace

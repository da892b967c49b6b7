// Location 1's take, look and reveal zones, the disk machine and the cylinder on the
// location's fixture, in the test process at 50 frames a second of game clock: clicks
// through the X server (xdotool), the real camera manager, loader and comment player. The
// game interface, the tutorial and the sound player are stand-ins that record what they
// hear. Real Ogre with the GL render system in a real X window. The last tests reload the
// location and then leave it for location 3.
#include "GameRunner.h"
#include "Loc1Boards.h"
#include "Loc1Start.h"
#include "LocSuite.h"
#include "SceneXml.h"
#include "TestSupport.h"
#include "ZoneCases.h"
#include "ZoneHover.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "probes/Loc1.h"
#include "sc-hdr/tables/RevealZones.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

using tb::guy;
using tb::shown;
void show(const std::string& name, bool on) { ObjectServices::setVisible(Runner::handle(name), on ? 1 : 0); }
Ogre::Vector3 at(const std::string& name) { return Runner::object(name)->node->getPosition(); }
Ogre::Vector3 v(const float (&p)[3]) { return Ogre::Vector3(p[0], p[1], p[2]); }
Ogre::Vector3 v(const readout::BoardPoint& p) { return Ogre::Vector3(p.x, p.y, p.z); }
readout::RevealSlide slide(const std::string& zone) { return tb::present(readout::revealSlide(zone), zone); }
readout::PlanRise plan() { return tb::present(readout::planRise(), "plan"); }
readout::MachineScene gm() { return tb::present(readout::machineScene(), "machine"); }
readout::CylinderSwing cyl() { return tb::present(readout::cylinderSwing(), "cylinder"); }
Ogre::Vector3 heroAt() { return guy().node->getPosition(); }
// Where the hero looks, flat on the ground.
Ogre::Vector3 facing() {
  Ogre::Vector3 f = guy().node->getOrientation() * Ogre::Vector3::UNIT_X;
  f.z = 0;
  return f.normalisedCopy();
}

class Loc1Takes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir =
        &tb::startLocationSuite("loc1_takes", tb::loc1StartVars(), {"00_game_interface", "00_tutorial", "00_movies"});
    s_diskrotShownAtStart = shown("01_12_diskrot");
    s_gmlightShownAtStart = shown("01_12_gmlight");
    ASSERT_TRUE(fadeOver());
    Runner::frames(3);
  }
  static bool fadeOver() { return tb::loaderFadeOver(); }
  // The room made current through the camera manager, the hero standing still and facing
  // away from every room from 03 on.
  static void enter(int room) {
    ASSERT_TRUE(tb::enterRoomByCamMove(room)) << "room " << room;
    guy().place(Ogre::Vector3(0, -250, 0), Ogre::Vector3(0, 0, 180));
    Runner::frames(2);
  }

  static kt::TempDir* s_dir;
  static bool s_diskrotShownAtStart, s_gmlightShownAtStart;
};
kt::TempDir* Loc1Takes::s_dir = nullptr;
bool Loc1Takes::s_diskrotShownAtStart = true;
bool Loc1Takes::s_gmlightShownAtStart = true;

TEST_F(Loc1Takes, FocusShowsTheZoneCursorByTheSparkle) {
  struct Case {
    const char* zone;
    int room, sparkle;
  };
  const Case cases[] = {{"01_09_az_map_01", 9, 1},   {"01_09_az_map_01", 9, 0}, {"01_03_az_plate", 3, 1},
                        {"01_03_az_plate", 3, 0},    {"01_06_az_plan", 6, 1},   {"01_06_az_plan", 6, 0},
                        {"01_12_az_gm", 12, 1},      {"01_12_az_gm", 12, 0},    {"01_16_az_cylinder", 16, 1},
                        {"01_16_az_cylinder", 16, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " sparkle " + std::to_string(c.sparkle));
    enter(c.room);
    OptionServices::setVarI("az_sparkle", c.sparkle);
    const tb::CursorSwitches sw = tb::hoverZone(c.zone, [] {
      ASSERT_TRUE(Runner::pointerTo(0.95f, 0.05f));
      Runner::frames(2);
    });
    EXPECT_EQ(sw.offOnFocus, c.sparkle) << "the zone cursor only with the sparkle";
    EXPECT_EQ(sw.onOnLeave, 1) << "the normal cursor on leaving";
  }
  OptionServices::setVarI("az_sparkle", 1);
}

TEST_F(Loc1Takes, TakeAndLookZonesTurnTheHeroAtMostAndReportTheClick) {
  struct Case {
    const char* zone;
    int room, progress;
    bool counted;         // 777 from the zone
    bool turns;           // the hero turns towards the zone
    int comment;          // "dialog_custom" afterwards, 0 for none
    const char* hidden;   // the highlight hidden by the click, or null
    const char* diskVar;  // the variable set to 1, or null
  };
  const Case cases[] = {
      {"01_06_az_picture_01", 6, 30, true, true, 0, nullptr, nullptr},
      {"01_09_az_map_01", 9, 30, true, true, 0, nullptr, nullptr},
      {"01_13_az_cloak", 13, 43, false, false, 1028, nullptr, nullptr},
      {"01_13_az_cloak", 13, 44, true, true, 0, nullptr, nullptr},
      {"01_14_az_amulet_02", 14, 30, true, false, 0, "01_14_amulet_02l", nullptr},
      {"01_14_az_crystal_01", 14, 30, true, false, 0, "01_14_crystal_01l", nullptr},
      {"01_16_az_disk_03", 16, 30, true, false, 0, nullptr, "01_16_disk_03"},
      {"01_16_az_disk_x", 16, 30, false, false, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " progress " + std::to_string(c.progress));
    enter(c.room);
    OptionServices::setVarI("game_progress", c.progress);
    OptionServices::setVarI("dialog_custom", 0);
    OptionServices::setVarI("01_16_disk_03", 0);
    if (c.hidden) show(c.hidden, true);
    const int counted = heard("00_game_interface", 777, c.zone);
    const int echoes = tb::occurrences(Runner::log(), "test_echo ");
    const Ogre::Vector3 stand = heroAt();
    const Ogre::Vector3 before = facing();

    ASSERT_TRUE(Runner::clickObject(c.zone));
    ASSERT_TRUE(Runner::framesUntil([] { return !guy().turning; }, 200));
    Runner::frames(2);

    EXPECT_EQ(heard("00_game_interface", 777, c.zone), counted + (c.counted ? 1 : 0));
    EXPECT_LT(heroAt().distance(stand), 1.0f) << "none of these zones makes the hero walk";
    Ogre::Vector3 toZone = at(c.zone) - stand;
    toZone.z = 0;
    if (c.turns)
      EXPECT_GT(facing().dotProduct(toZone.normalisedCopy()), 0.99f) << "he faces the zone";
    else
      EXPECT_GT(facing().dotProduct(before), 0.99f) << "he keeps his heading";
    EXPECT_EQ(Runner::var("dialog_custom"), c.comment);
    if (c.hidden) {
      EXPECT_FALSE(shown(c.hidden));
    }
    if (c.diskVar) {
      EXPECT_EQ(Runner::var(c.diskVar), 1);
    }
    if (!c.counted && !c.comment) {
      EXPECT_EQ(tb::occurrences(Runner::log(), "test_echo "), echoes) << "a disk without a number tells nobody";
    }
  }
  OptionServices::setVarI("game_progress", 30);
}

// The slide, tick by tick: frames of chosen lengths move the progress to half way and then
// past the end within one tick.
TEST_F(Loc1Takes, RevealSlideEasesToHalfWayAndEndsExactlyAtItsEnd) {
  struct Case {
    const char* zone;
    int room;
    int sound;
    bool soundFirst;  // the sound is sent before the tutorial's 151
  };
  const Case cases[] = {{"01_03_az_plate", 3, 1016, true}, {"01_05_az_papers", 5, 1005, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    enter(c.room);
    const RevealZoneRow& row = revealZoneRow((std::string(c.zone) + ".sc").c_str());
    OptionServices::setVarI(row.variable, 0);
    show(row.revealed, false);
    const int sounds = heard("00_movies", c.sound, c.zone);
    const int tutorials = heard("00_tutorial", 151, c.zone);
    ASSERT_NEAR(at(row.object).distance(v(row.start)), 0.0f, 0.01f) << "the scene's start";

    ASSERT_TRUE(Runner::clickObject(c.zone));
    const int timer = slide(c.zone).timer;
    ASSERT_NE(timer, 0);
    EXPECT_FALSE(shown(c.zone)) << "the zone hides itself";
    EXPECT_EQ(heard("00_movies", c.sound, c.zone), sounds + 1);
    EXPECT_EQ(heard("00_tutorial", 151, c.zone), tutorials + 1);
    const std::string log = Runner::log();
    const size_t soundAt = log.rfind("test_echo 00_movies: notify " + std::to_string(c.sound) + " from " + c.zone);
    const size_t tutorialAt = log.rfind(std::string("test_echo 00_tutorial: notify 151 from ") + c.zone);
    EXPECT_EQ(soundAt < tutorialAt, c.soundFirst) << "the row's order";

    // A click that still reached the zone while it slides (shown again for it) starts
    // nothing: the slide goes on from where it was, on its one timer.
    const float p = slide(c.zone).progress;
    show(c.zone, true);
    ASSERT_TRUE(Runner::clickObject(c.zone));
    show(c.zone, false);
    EXPECT_GT(slide(c.zone).progress, p);
    EXPECT_EQ(slide(c.zone).timer, timer);
    EXPECT_EQ(heard("00_movies", c.sound, c.zone), sounds + 1) << "no second slide";
    EXPECT_EQ(heard("00_tutorial", 151, c.zone), tutorials + 1);

    ASSERT_LT(slide(c.zone).progress, 0.5f);
    Runner::frame((0.5f - slide(c.zone).progress) / slide(c.zone).rate);
    ASSERT_NEAR(slide(c.zone).progress, 0.5f, 0.01f);
    const Ogre::Vector3 half = (v(row.start) + v(row.end)) / 2;
    EXPECT_LT(at(row.object).distance(half), 0.02f * v(row.start).distance(v(row.end)));
    EXPECT_FALSE(shown(row.revealed));
    EXPECT_EQ(Runner::var(row.variable), 0);

    Runner::frame(0.4f);  // past 1 within this tick
    EXPECT_EQ(slide(c.zone).timer, 0);
    EXPECT_EQ(slide(c.zone).progress, 0.0f);
    EXPECT_EQ(at(row.object), v(row.end)) << "exactly at the end";
    EXPECT_TRUE(shown(row.revealed));
    EXPECT_EQ(Runner::var(row.variable), 1);
    Runner::frames(5);
    EXPECT_EQ(at(row.object), v(row.end)) << "and it stays there";
  }
}

TEST_F(Loc1Takes, PlanRisesAtThirtyAStopsAtTheTopAndIgnoresClicksWhileRising) {
  enter(6);
  show("01_06_az_picture_01", false);
  const int sounds = heard("00_movies", 1016, "01_06_az_plan");
  ASSERT_TRUE(Runner::clickObject("01_06_az_plan"));
  ASSERT_TRUE(plan().timer != 0);
  EXPECT_EQ(heard("00_movies", 1016, "01_06_az_plan"), sounds + 1);
  const int first = plan().timer;

  const float y0 = plan().pos.y;
  Runner::frames(10);
  EXPECT_NEAR(plan().pos.y - y0, 10 * tb::kFrameSeconds * 30.0f, 0.01f) << "30 units a second";
  EXPECT_NEAR(at("01_06_plan").y, plan().pos.y, 0.001f);

  ASSERT_TRUE(Runner::clickObject("01_06_az_plan")) << "still shown while it rises";
  EXPECT_EQ(heard("00_movies", 1016, "01_06_az_plan"), sounds + 1) << "the click is ignored";
  EXPECT_EQ(plan().timer, first) << "the rise keeps its one timer";

  ASSERT_TRUE(Runner::framesUntil([&] { return plan().timer == 0; }, 200));
  EXPECT_GE(plan().pos.y, 215.0f);
  EXPECT_LT(plan().pos.y, 215.0f + tb::kFrameSeconds * 30.0f + 0.001f) << "the first tick at the top";
  EXPECT_FALSE(shown("01_06_plan"));
  EXPECT_FALSE(shown("01_06_az_plan"));
  EXPECT_TRUE(shown("01_06_az_picture_01"));

  // Nothing keeps showing the picture's zone once the rise is over.
  const float top = plan().pos.y;
  show("01_06_az_picture_01", false);
  Runner::frames(5);
  EXPECT_FALSE(shown("01_06_az_picture_01"));
  EXPECT_EQ(plan().pos.y, top) << "it never comes back down";
  show("01_06_az_picture_01", true);
}

TEST_F(Loc1Takes, MachineStartsWithoutItsItemsShown) {
  EXPECT_FALSE(s_diskrotShownAtStart);
  EXPECT_FALSE(s_gmlightShownAtStart);
}

TEST_F(Loc1Takes, MachineTakesDisksThenCrystalsOnceEnabledAndTellsTheStory) {
  enter(12);
  OptionServices::setVarI("01_12_az_gm_disks", 0);
  OptionServices::setVarI("01_12_az_gm_crystals", 0);
  OptionServices::setVarI("item105", 1);
  OptionServices::setVarI("item106", 1);
  show("01_12_az_gm", true);
  const auto sounds = [] { return heard("00_movies", 1018, "01_12_az_gm"); };
  const int placed = sounds();

  // Empty hands at progress 7: the comment, enabled or not.
  OptionServices::setVarI("game_progress", 7);
  OptionServices::setVarI("current_item", 0);
  OptionServices::setVarI("dialog_custom", 0);
  ASSERT_TRUE(Runner::clickObject("01_12_az_gm"));
  Runner::frames(2);
  EXPECT_EQ(Runner::var("dialog_custom"), 1008);
  OptionServices::setVarI("game_progress", 30);

  // Before the story's 151 the items are ignored.
  ASSERT_EQ(gm().active, 0);
  OptionServices::setVarI("current_item", 105);
  ASSERT_TRUE(Runner::clickObject("01_12_az_gm"));
  Runner::frames(2);
  EXPECT_EQ(sounds(), placed);
  EXPECT_EQ(Runner::var("01_12_az_gm_disks"), 0);
  EXPECT_FALSE(shown("01_12_diskrot"));

  Runner::notify("01_12_az_gm", 151);
  Runner::frames(2);
  ASSERT_EQ(gm().active, 1);

  // The disks first: placed, relayed, and the hero only turns towards them.
  const int removedDisks = heard("00_game_interface", 777, "01_12_deldisks");
  const int complete = heard("00_game_interface", 151, "01_12_az_gm");
  const Ogre::Vector3 stand = heroAt();
  ASSERT_TRUE(Runner::clickObject("01_12_az_gm"));
  ASSERT_TRUE(Runner::framesUntil([] { return !guy().turning; }, 200));
  Runner::frames(2);
  EXPECT_TRUE(shown("01_12_diskrot"));
  EXPECT_EQ(Runner::var("01_12_az_gm_disks"), 1);
  EXPECT_EQ(sounds(), placed + 1);
  EXPECT_EQ(heard("00_game_interface", 777, "01_12_deldisks"), removedDisks + 1);
  EXPECT_LT(heroAt().distance(stand), 1.0f);
  Ogre::Vector3 toDisks = at("01_12_diskrot") - stand;
  toDisks.z = 0;
  EXPECT_GT(facing().dotProduct(toDisks.normalisedCopy()), 0.99f);
  EXPECT_EQ(heard("00_game_interface", 151, "01_12_az_gm"), complete) << "not complete yet";

  // Then the crystals: the hero walks up and the story hears the machine is complete.
  const int removedCrystals = heard("00_game_interface", 777, "01_12_delcrystals");
  OptionServices::setVarI("current_item", 106);
  ASSERT_TRUE(Runner::clickObject("01_12_az_gm"));
  Runner::frames(2);
  EXPECT_TRUE(shown("01_12_gmlight"));
  EXPECT_EQ(Runner::var("01_12_az_gm_crystals"), 1);
  EXPECT_EQ(sounds(), placed + 2);
  EXPECT_EQ(heard("00_game_interface", 777, "01_12_delcrystals"), removedCrystals + 1);
  ASSERT_FALSE(guy().path.empty());
  EXPECT_LT(guy().path.back().distance(Ogre::Vector3(-220, 50, 0)), 1.0f) << "he walks to the machine";
  EXPECT_EQ(heard("00_game_interface", 151, "01_12_az_gm"), complete + 1);

  // Anything else in hand: one of the random comments.
  OptionServices::setVarI("current_item", 110);
  OptionServices::setVarI("dialog_custom", 0);
  ASSERT_TRUE(Runner::clickObject("01_12_az_gm"));
  Runner::frames(2);
  tb::expectComment(tb::kRandomComment);
  EXPECT_EQ(sounds(), placed + 2);
  OptionServices::setVarI("current_item", 0);
}

TEST_F(Loc1Takes, CutSceneRunsInRoomTwelveOnlyAndReportsAfterThreeSeconds) {
  enter(12);
  Runner::notify("01_12_az_gm", 151);
  Runner::frames(1);
  const int reported = heard("00_game_interface", 152, "01_12_az_gm");
  // Outside room 12 nothing moves.
  OptionServices::setVarI("cur_room", 13);
  Runner::notify("01_12_az_gm", 152);
  Runner::frames(50);
  EXPECT_EQ(gm().sceneState, 1);
  EXPECT_EQ(gm().diskTurn, 0.0f);
  EXPECT_GT(heroAt().distance(Ogre::Vector3(-220, -190, 0)), 1.0f);

  OptionServices::setVarI("cur_room", 12);
  Runner::frames(1);
  EXPECT_LT(heroAt().distance(Ogre::Vector3(-220, -190, 0)), 0.01f) << "placed at the first tick";
  EXPECT_EQ(gm().sceneState, 3);
  Runner::frames(99);  // two seconds of turning
  EXPECT_NEAR(gm().diskTurn, -180.0f, 2.0f);
  EXPECT_EQ(heard("00_game_interface", 152, "01_12_az_gm"), reported);
  const int ms = tb::msUntil([&] { return heard("00_game_interface", 152, "01_12_az_gm") == reported + 1; }, 200);
  EXPECT_NEAR(ms, 1000, 60) << "reported after three seconds";
  EXPECT_EQ(gm().sceneState, 4);
  // The disks turn on, within one turn below 0.
  float lowest = 0;
  for (int i = 0; i < 150; ++i) {
    Runner::frame();
    lowest = std::min(lowest, gm().diskTurn);
    ASSERT_GE(gm().diskTurn, -360.0f);
    ASSERT_LE(gm().diskTurn, 0.0f);
  }
  EXPECT_LT(lowest, -300.0f) << "past a full turn";
  vec3 rot;
  ObjectServices::getObjRotation(Runner::handle("01_12_diskrot"), rot);
  Ogre::Quaternion want;
  want.FromAngleAxis(Ogre::Degree(gm().diskTurn), Ogre::Vector3::UNIT_Y);
  EXPECT_TRUE(Runner::object("01_12_diskrot")->node->getOrientation().equals(want, Ogre::Degree(0.5f)));
}

TEST_F(Loc1Takes, CylinderSwingsInTwoSegmentsEachWayAndHidesDiskTwoWhileOpen) {
  enter(16);
  const Ogre::Vector3 zoneHome = at("01_16_az_cylinder");
  const auto sounds = [] { return heard("00_movies", 1008, "01_16_az_cylinder"); };
  OptionServices::setVarI("01_16_disk_02", 0);
  // One motion from a click: the sound once, a click during it ignored, the two segments'
  // durations, the rest point of the cylinder and its zone.
  struct Case {
    int taken;     // "01_16_disk_02"
    int endState;  // 2 open, 0 closed
    bool diskShown;
    bool clickDuring;  // a second click during the motion (the durations are not measured then)
  };
  const Case cases[] = {{0, 2, false, false}, {0, 0, true, false}, {1, 2, false, true}, {1, 0, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("taken " + std::to_string(c.taken) + " to state " + std::to_string(c.endState));
    OptionServices::setVarI("01_16_disk_02", c.taken);
    ObjectServices::setObjPosition(Runner::handle("01_16_az_cylinder"), vec3{zoneHome.x, zoneHome.y, zoneHome.z});
    Runner::frames(2);
    const int before = sounds();
    const int startState = cyl().state;
    ASSERT_TRUE(Runner::clickObject("01_16_az_cylinder"));
    ASSERT_TRUE(cyl().timer != 0);
    EXPECT_EQ(sounds(), before + 1);
    if (c.clickDuring) {
      ASSERT_TRUE(Runner::clickObject("01_16_az_cylinder")) << "the zone stays until the motion ends";
      EXPECT_EQ(sounds(), before + 1) << "a click during the motion is ignored";
      ASSERT_TRUE(Runner::framesUntil([&] { return cyl().timer == 0; }, 200));
    }
    const float outer = startState == 0 ? 0.4f : 2.0f / 3.0f;
    const float inner = startState == 0 ? 2.0f / 3.0f : 0.4f;
    if (!c.clickDuring) {
      const int first = tb::msUntil([&] { return cyl().state != startState; }, 200);
      const int second = tb::msUntil([&] { return cyl().timer == 0; }, 200);
      // The click's own frames ran the start of the first segment.
      EXPECT_GT(first, 0);
      EXPECT_LE(first, outer * 1000 + 20);
      EXPECT_NEAR(second, inner * 1000, 30);
    }
    EXPECT_EQ(cyl().state, c.endState);
    const Ogre::Vector3 rest = v(c.endState == 2 ? cyl().open : cyl().closed);
    EXPECT_EQ(at("01_16_cylinder"), rest);
    EXPECT_EQ(at("01_16_az_cylinder"), rest) << "the zone follows the cylinder";
    EXPECT_EQ(shown("01_16_az_disk_02"), c.diskShown);
  }
  ObjectServices::setObjPosition(Runner::handle("01_16_az_cylinder"), vec3{zoneHome.x, zoneHome.y, zoneHome.z});
  OptionServices::setVarI("01_16_disk_02", 0);
}

TEST_F(Loc1Takes, CylinderAtProgress44OnlyCounts) {
  enter(16);
  OptionServices::setVarI("game_progress", 44);
  const Ogre::Vector3 cylAt = at("01_16_cylinder");
  const int counted = heard("00_game_interface", 777, "01_16_az_cylinder");
  const int sounds = heard("00_movies", 1008, "01_16_az_cylinder");
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Runner::clickObject("01_16_az_cylinder"));
    Runner::frames(10);
  }
  EXPECT_EQ(heard("00_game_interface", 777, "01_16_az_cylinder"), counted + 2);
  EXPECT_EQ(heard("00_movies", 1008, "01_16_az_cylinder"), sounds);
  EXPECT_FALSE(cyl().timer != 0);
  EXPECT_EQ(at("01_16_cylinder"), cylAt);
  OptionServices::setVarI("game_progress", 30);
}

// A zone whose object the scene lacks (its lookup gives 0: the location loaded anew with
// the papers' object named otherwise in its room's scene) still slides nothing to its end,
// records the move and shows what lay behind. The saved game continued after it loads the
// location as it was.
TEST_F(Loc1Takes, RevealZoneWithoutItsObjectMovesNothingAndStillReveals) {
  const RevealZoneRow& row = revealZoneRow("01_05_az_papers.sc");
  const std::string aside = std::string(row.object) + "_aside";
  const std::string roomScene = s_dir->path() + "/01_05_dyn.scene";
  const std::string whole = kt::readFile(roomScene);
  sx::Scene renamed;
  ASSERT_TRUE(renamed.parse(whole));
  pugi::xml_node papers = renamed.findNode(row.object);
  ASSERT_TRUE(papers);
  papers.attribute("name") = aside.c_str();
  papers.child("entity").attribute("name") = aside.c_str();
  kt::writeFile(roomScene, renamed.text());
  const int progress = Runner::var("game_progress");
  tb::reloadLocation("01_05_az_papers", [] { return Runner::handle("01_05_az_papers") != 0; });
  kt::writeFile(roomScene, whole);
  ASSERT_FALSE(HasFatalFailure());
  OptionServices::setVarI("game_progress", progress);
  ASSERT_EQ(Runner::handle(row.object), 0);
  enter(5);
  ObjectServices::setObjPosition(Runner::handle(aside), vec3{row.start[0], row.start[1], row.start[2]});
  OptionServices::setVarI(row.variable, 0);
  show(row.revealed, false);
  show("01_05_az_papers", true);
  Runner::frames(2);
  ASSERT_TRUE(Runner::clickObject("01_05_az_papers"));
  ASSERT_TRUE(Runner::framesUntil([] { return slide("01_05_az_papers").timer == 0; }, 100));
  EXPECT_EQ(Runner::var(row.variable), 1);
  EXPECT_TRUE(shown(row.revealed));
  EXPECT_EQ(at(aside), v(row.start)) << "nothing was moved";
}

// The last two: the location saved and loaded again, then left for location 3.
TEST_F(Loc1Takes, SlidObjectsStandAtTheirEndAfterASavedGameIsContinued) {
  OptionServices::setVarI("01_03_az_plate", 1);
  OptionServices::setVarI("01_05_az_papers", 0);
  ASSERT_EQ(Runner::var("01_12_az_gm_disks"), 1);
  ASSERT_EQ(Runner::var("01_12_az_gm_crystals"), 1);
  ASSERT_GE(Runner::var("game_progress"), 20);
  ASSERT_TRUE(g_app.options.writeSaveFile("save_03.sav", g_app.options.vars));
  OptionServices::setVarI("01_03_az_plate", 0);
  ASSERT_EQ(g_app.options.loadSaveFile("save_03.sav", g_app.options.vars), 1);
  ASSERT_EQ(Runner::var("01_03_az_plate"), 1);
  // The location's own start scene has none of the test's set-up nodes.
  ASSERT_NE(Runner::handle("test_probe"), 0);
  Runner::notify("00_loader", 10001);
  ASSERT_TRUE(Runner::framesUntil(
      [] { return Runner::handle("test_probe") == 0 && Runner::handle("01_03_az_plate") != 0; }, 600));
  Runner::frames(3);
  // The machine's placed items are back, and from progress 20 on the machine is hidden.
  EXPECT_TRUE(shown("01_12_diskrot"));
  EXPECT_TRUE(shown("01_12_gmlight"));
  EXPECT_FALSE(shown("01_12_az_gm"));
  EXPECT_EQ(gm().active, 0) << "it waits for the story's 151";
  EXPECT_EQ(at("01_03_plate"), v(revealZoneRow("01_03_az_plate.sc").end));
  EXPECT_EQ(at("01_05_papers"), v(revealZoneRow("01_05_az_papers.sc").start)) << "not moved, not put at its end";
}

TEST_F(Loc1Takes, MachineOpensLocationThreeOn153) {
  ASSERT_NE(Runner::handle("01_12_az_gm"), 0);
  Runner::notify("01_12_az_gm", 153);
  ASSERT_TRUE(Runner::framesUntil(
      [] { return Runner::log().find("Scene 03_location_start.scene loaded") != std::string::npos; }, 600));
  EXPECT_EQ(Runner::var("cur_loc"), 3);
  EXPECT_EQ(Runner::handle("01_12_az_gm"), 0);
}

}  // namespace

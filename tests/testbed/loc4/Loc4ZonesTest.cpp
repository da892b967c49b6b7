// Location 4's zones on the kit's fixture location, started dark at story step 30 in room
// 01: clicks answered by the story step, the item in hand and the collected flags (the
// numbers to the game interface, the camera manager and the sound player, which are
// stand-ins that record what they hear; the comments the real comment object takes; the
// hero's walk and the dialog double), the walks of the scenario's cut scenes that end only
// when the hero arrives, the light of rooms 02 to 06 and the lamps of room 08.
#include "GameRunner.h"
#include "LocStart.h"
#include "ZoneCases.h"
#include "objects/AnimatableObject.h"
#include "probes/ReadOut.h"
#include "sc-hdr/tables/Lights.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tb::zc;

const std::vector<int> kFlags = {141, 142, 143, 144};

class Loc4Zones : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { startWithStandIns("loc4_zones", tb::locStartVars(4, 1, 30)); }
};

using Case = ClickCase;

void run(const std::vector<Case>& cases) { runClicks(cases, kFlags); }

constexpr int kNone = kNoComment;
const Walk kStays{};

TEST_F(Loc4Zones, PassagesOfRoomsOneToThreeWalkOnOrAnswerByTheStoryStep) {
  const Walk to02 = walkTo(175, -450, 19, 0);
  const Walk to01 = walkTo(-525, -13, 0, 180);
  run({
      {"04_01_az_to02", 46, 0, {}, {}, {80201}, kNone, 46, to02},
      {"04_01_az_to02", 60, 0, {}, {}, {80201}, kNone, 60, to02},
      {"04_01_az_to02", 46, 105, {}, {}, {}, kRandom, 46, kStays},
      // At 40 the hero goes to talk to the watchman instead: the watchman's own click.
      {"04_01_az_to02", 40, 0, {}, {151}, {}, kNone, 41, walkTo(-34.5f, -342, 0, -17), "04_01_az_watchman"},
      {"04_01_az_to02", 40, 105, {}, {}, {}, kRandom, 40, kStays},
      {"04_01_az_to02", 45, 0, {}, {}, {}, 4048, 45, kStays},
      {"04_01_az_to02", 30, 0, {}, {}, {}, kNone, 30, kStays},
      // Back to room 01 with or without an item; at 52 to the car ride room.
      {"04_02_az_to01", 30, 0, {}, {}, {80101}, kNone, 30, to01},
      {"04_02_az_to01", 30, 105, {}, {}, {80101}, kNone, 30, to01},
      {"04_02_az_to01", 52, 0, {}, {}, {83101}, kNone, 52, to01},
      {"04_02_az_to03", 82, 0, {}, {}, {}, 4006, 82, kStays},
      {"04_02_az_to03", 83, 0, {}, {}, {80301}, kNone, 83, walkTo(280, 225, 0, 90)},
      {"04_02_az_to03", 83, 105, {}, {}, {}, kNone, 83, kStays},
  });
}

TEST_F(Loc4Zones, CharacterZonesTalkCommentOrStayByTheStoryStepAndTheItem) {
  const Walk watchman = walkTo(-34.5f, -342, 0, -17);
  const Walk rival = walkTo(-149, -178.6f, 0, 90);
  const Walk generator = walkTo(-480, -160, 0, 180);
  const std::vector<std::pair<int, int>> both = {{142, 1}, {143, 1}};
  run({
      {"04_01_az_watchman", 40, 0, {}, {151}, {}, kNone, 41, watchman},
      {"04_01_az_watchman", 40, 141, {}, {}, {}, kRandom, 40, kStays},
      {"04_01_az_watchman", 45, 0, {}, {}, {}, 4048, 45, kStays},
      {"04_01_az_watchman", 45, 141, {}, {153}, {}, kNone, 46, watchman},
      {"04_01_az_watchman", 45, 105, {}, {}, {}, kRandom, 45, kStays},
      {"04_01_az_watchman", 44, 0, {}, {}, {}, kNone, 44, kStays},
      {"04_01_az_watchman", 46, 0, {}, {}, {}, 4049, 46, kStays},
      {"04_02_az_rival", 46, 0, {}, {151}, {}, kNone, 47, rival},
      {"04_02_az_rival", 48, 0, {}, {152}, {}, kNone, 49, rival},
      {"04_02_az_rival", 49, 0, {}, {}, {}, 4005, 49, kStays},
      {"04_02_az_rival", 49, 144, {}, {153}, {}, kNone, 50, rival},
      // At 50 only the scenario's walk moves the story on.
      {"04_02_az_rival", 50, 0, {}, {}, {}, 4005, 50, kStays},
      {"04_02_az_rival", 51, 0, {}, {155}, {}, kNone, 52, rival},
      {"04_02_az_rival", 52, 0, {}, {}, {}, 4050, 52, kStays},
      {"04_02_az_rival", 53, 0, {}, {}, {}, kNone, 53, kStays},
      {"04_02_az_rival", 46, 105, {}, {}, {}, kRandom, 46, kStays},
      {"04_02_az_generator", 47, 142, both, {151}, {}, kNone, 47, generator},
      {"04_02_az_generator", 47, 143, both, {151}, {}, kNone, 47, generator},
      {"04_02_az_generator", 47, 143, {{143, 1}}, {}, {}, kRandom, 47, kStays},
      {"04_02_az_generator", 47, 105, both, {}, {}, kRandom, 47, kStays},
      {"04_02_az_generator", 47, 0, both, {}, {}, 4011, 47, kStays},
      {"04_02_az_generator", 48, 0, both, {}, {}, kNone, 48, kStays},
      {"04_02_az_generator", 48, 142, both, {}, {}, kRandom, 48, kStays},
      {"04_02_az_nina", 90, 0, {}, {}, {}, 4052, 90, kStays},
      {"04_02_az_nina", 90, 105, {}, {}, {}, kRandom, 90, kStays},
  });
  // The generator is an active zone only until its parts are in.
  OptionServices::setVarI("game_progress", 47);
  EXPECT_TRUE(focusSetsCursor("04_02_az_generator"));
  OptionServices::setVarI("game_progress", 48);
  EXPECT_FALSE(focusSetsCursor("04_02_az_generator"));
  EXPECT_TRUE(leaveGivesNormalCursor("04_02_az_generator"));
}

TEST_F(Loc4Zones, TalksPlaceTheDialogDoubleAndThePersonsIdle) {
  OptionServices::setVarI("game_progress", 46);
  OptionServices::setVarI("current_item", 0);
  release("04_02_az_rival");
  expectAt("01_guy1", -149, -178.6f, 0, 90);
  OptionServices::setVarI("game_progress", 40);
  release("04_01_az_watchman");
  expectAt("01_guy1", -34.5f, -342, 0, -17);

  auto& watchman = *dynamic_cast<CAnimatableObject*>(Runner::object("08_watchman"));
  ASSERT_EQ(watchman.mPointList.size(), 2u);
  EXPECT_EQ(watchman.animations.at(watchman.mPointList[0].layers.at(0).animIndex).name, "static");
  EXPECT_EQ(watchman.animations.at(watchman.mPointList[1].layers.at(0).animIndex).name, "staticw");
  EXPECT_EQ(watchman.mPointList[0].layers.at(0).loops, -1);
  EXPECT_EQ(watchman.mLoop, 1);
  EXPECT_TRUE(shown("04_02_mask1")) << "hidden only above 50";
}

// A cut scene's walk ends only when the real hero arrives: nothing is answered while he
// walks, then the zone's numbers in order.
TEST_F(Loc4Zones, CutSceneWalksAnswerOnlyWhenTheHeroArrives) {
  struct Case {
    const char* zone;
    int progress, cue;
    Walk walk;
    std::vector<int> cam;
    std::vector<int> told;
    int progressAfter;
  };
  const Case cases[] = {
      {"04_01_az_to02", 46, 151, walkTo(175, -450, 19, 0), {80201}, {151}, 46},
      // The watchman's walk answers 152 and keeps the story step, even at 40 and 45.
      {"04_01_az_watchman", 40, 152, walkTo(-100, -420, 0, -135), {}, {152}, 40},
      {"04_01_az_watchman", 45, 152, walkTo(-100, -420, 0, -135), {}, {152}, 45},
      {"04_02_az_rival", 50, 154, walkTo(-90, -375, 0, -60), {}, {154}, 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " on " + std::to_string(c.cue));
    heroAt(Ogre::Vector3(0, -250, 0));
    OptionServices::setVarI("game_progress", c.progress);
    const size_t mark = Runner::log().size();
    Runner::notify(c.zone, c.cue);
    Runner::frames(3);
    expectWalk(c.walk);
    EXPECT_TRUE(heardFrom(mark, "00_game_interface", c.zone).empty()) << "answered before the arrival";
    EXPECT_TRUE(heardFrom(mark, "01_cam_move", c.zone).empty()) << "moved before the arrival";
    ASSERT_TRUE(Runner::framesUntil([&] { return !heardFrom(mark, "00_game_interface", c.zone).empty(); }, 1500));
    Runner::frames(2);
    const Ogre::Vector3 p = Runner::object("01_guy")->node->getPosition();
    EXPECT_LT(p.distance(Ogre::Vector3(c.walk.x, c.walk.y, c.walk.z)), 20.0f) << "answered away from the end";
    EXPECT_EQ(heardFrom(mark, "00_game_interface", c.zone), c.told);
    EXPECT_EQ(heardFrom(mark, "01_cam_move", c.zone), c.cam);
    EXPECT_EQ(Runner::var("game_progress"), c.progressAfter);
    if (!c.cam.empty()) {
      const std::string log = Runner::log().substr(mark);
      EXPECT_LT(log.find("notify 80201 from " + std::string(c.zone)), log.find("notify 151 from " + std::string(c.zone)));
    }
  }
  // The scenario's numbers that only wait are ignored.
  OptionServices::setVarI("game_progress", 45);
  heroAt(Ogre::Vector3(0, -250, 0));
  const size_t mark = Runner::log().size();
  for (const char* z : {"04_01_az_to02", "04_01_az_watchman", "04_02_az_rival", "04_02_az_generator"})
    Runner::notify(z, 151);
  Runner::frames(3);
  for (const char* z : {"04_01_az_to02", "04_01_az_watchman", "04_02_az_rival", "04_02_az_generator"})
    EXPECT_TRUE(heardFrom(mark, "00_game_interface", z).empty()) << z;
  expectWalk(kStays);
  // 155 shows the rival's zone again.
  ObjectServices::setVisible(Runner::handle("04_02_az_rival"), 0);
  Runner::notify("04_02_az_rival", 155);
  Runner::frames(2);
  EXPECT_TRUE(shown("04_02_az_rival"));
}

// A walk mesh without its mesh: the hero cannot walk, so the zones that wait for him go on
// at once with a warning (their cut scenes would wait for ever).
TEST_F(Loc4Zones, CutScenesGoOnAtOnceWhenTheHeroCannotWalk) {
  struct Case {
    const char* zone;
    const char* walkMesh;
    int progress, cue;
    std::vector<int> cam, told;
    int progressAfter;
  };
  const Case cases[] = {
      {"04_01_az_to02", "04_01_wp_01", 46, 151, {80201}, {151}, 46},
      {"04_01_az_watchman", "04_01_wp_01", 40, 152, {}, {152}, 40},
      {"04_02_az_rival", "04_02_wp_01", 50, 154, {}, {154}, 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    heroAt(Ogre::Vector3(0, -250, 0));
    CGameObject* floor = Runner::object(c.walkMesh);
    ASSERT_TRUE(floor && floor->entity);
    Ogre::Entity* const mesh = floor->entity;
    floor->entity = nullptr;
    OptionServices::setVarI("game_progress", c.progress);
    const size_t mark = Runner::log().size();
    Runner::notify(c.zone, c.cue);
    Runner::frames(3);
    floor->entity = mesh;
    EXPECT_EQ(heardFrom(mark, "01_cam_move", c.zone), c.cam);
    EXPECT_EQ(heardFrom(mark, "00_game_interface", c.zone), c.told);
    EXPECT_EQ(Runner::var("game_progress"), c.progressAfter);
    EXPECT_NE(Runner::log().find("cannot start, it counts as arrived", mark), std::string::npos);
    expectWalk(kStays);
  }
}

TEST_F(Loc4Zones, TheLadderOpensTheWayUpForGoodAndTheToysReportThemselves) {
  const Walk up = walkTo(930, 885, 0, 0);
  EXPECT_FALSE(shown("04_03_rectstairs")) << "no ladder yet";
  runGate({"04_03_az_to08", "04_03_ladder", "04_03_ladder_clicked", "04_showladder", "04_03_rectstairs"}, 50,
          {
              {0, 0, {}, {777}, {}, {}, 4025, 0, 1, false, kStays},
              {0, 105, {}, {777}, {}, {}, 4025, 0, 1, false, kStays},
              {0, 162, {151}, {}, {4006}, {80801}, kNone, 1, 0, true, up},
              {1, 0, {}, {}, {}, {80801}, kNone, 1, 0, true, up},
              {1, 162, {}, {}, {}, {}, kNone, 1, 0, true, kStays},
          });
  // A relay passes only its 100, every time; the scenario's 1 is not its number.
  size_t mark = Runner::log().size();
  for (int n : {100, 1, 101, 100}) Runner::notify("04_showladder", n);
  Runner::frames(3);
  EXPECT_EQ(heardFrom(mark, "00_game_interface", "04_showladder"), (std::vector<int>{777, 777}));
  // Each of the nine toys reports itself, turning the hero to the middle one.
  mark = Runner::log().size();
  release("04_03_az_toy_03");
  release("04_03_az_toy_09");
  EXPECT_EQ(heardFrom(mark, "00_game_interface", "04_03_az_toy_03"), std::vector<int>{777});
  EXPECT_EQ(heardFrom(mark, "00_game_interface", "04_03_az_toy_09"), std::vector<int>{777});
}

// Every toy turns the hero on the spot to the middle one, wherever the toy itself stands.
TEST_F(Loc4Zones, EveryToyTurnsTheHeroToTheMiddleToyAndCountsAtOnce) {
  const Ogre::Vector3 below(3000, -250, 0);
  runTurns({
      {"04_03_az_toy_01", 50, below, "04_03_az_toy_05", {777}},
      {"04_03_az_toy_09", 50, below, "04_03_az_toy_05", {777}},
      {"04_03_az_toy_05", 83, Ogre::Vector3(2700, -250, 0), "04_03_az_toy_05", {777}},
  });
  // An active zone at every step.
  for (int progress : {10, 83}) {
    OptionServices::setVarI("game_progress", progress);
    EXPECT_TRUE(focusSetsCursor("04_03_az_toy_01")) << progress;
    EXPECT_TRUE(leaveGivesNormalCursor("04_03_az_toy_01")) << progress;
  }
}

// The scenario's waits, and a number next to the light's own, change nothing: the toys, the
// lamps (whose 151 the click answers) and the background of room 02 stay as they are.
TEST_F(Loc4Zones, TheToysLampsAndLightIgnoreTheNumbersTheyDoNotList) {
  OptionServices::setVarI("04_08_lamps", 0);
  expectIgnored("04_03_az_toy_01", 50, {1, 151, 152, 153, 154});
  expectIgnored("04_08_az_lamps", 50, {1, 151, 152, 153, 154});
  expectIgnored("04_02_rectbk", 47, {1, 100, 103, 151, 152, 153, 154});
  EXPECT_EQ(Runner::var("04_08_lamps"), 0);
  EXPECT_FALSE(shown("04_08_rectbkl"));
  EXPECT_EQ(Runner::unitTexture("04_02_bkd", 0), "04_02_bkd.jpg");
  EXPECT_FALSE(shown("04_02_svet_l"));
}

TEST_F(Loc4Zones, LightOnLightsRoomsTwoToSixAndOnlyThePuzzlesNumberShowsTheFinds) {
  EXPECT_EQ(Runner::unitTexture("04_02_bkd", 0), "04_02_bkd.jpg") << "dark below 48";
  EXPECT_FALSE(shown("04_02_svet_l"));
  // The finds are hidden until the light shows them (the scenario's part in the game).
  for (std::size_t i = 0; i < kLoc4FoundInLightCount; ++i)
    ObjectServices::setVisible(Runner::handle(kLoc4FoundInLight[i]), 0);
  Runner::notify("04_02_rectbk", 101);
  Runner::frames(2);
  const std::pair<const char*, const char*> lit[] = {{"04_02_bkd", "04_02_bkl.jpg"},
                                                     {"04_02_frontd1", "04_02_frontl1.tga"},
                                                     {"04_02_frontd2", "04_02_frontl2.tga"},
                                                     {"04_04_bkd", "04_04_bkl.jpg"},
                                                     {"04_05_bkd", "04_05_bkl.jpg"},
                                                     {"04_06_bkd", "04_06_bkl.jpg"}};
  for (const auto& [material, texture] : lit) EXPECT_EQ(Runner::unitTexture(material, 0), texture) << material;
  EXPECT_TRUE(shown("04_02_svet_l"));
  for (const char* n : {"04_02_svet_d", "04_04_svet", "04_06_svet", "04_04_frontd1", "04_04_scenario",
                        "04_04_az_scenario", "04_05_frontd1", "04_05_helmet", "04_05_az_helmet", "04_05_rug",
                        "04_05_az_rug", "04_06_scenario", "04_06_az_scenario"})
    EXPECT_FALSE(shown(n)) << n;
  for (std::size_t i = 0; i < kLoc4FoundInLightCount; ++i) EXPECT_FALSE(shown(kLoc4FoundInLight[i])) << i;
  Runner::notify("04_02_rectbk", 103);
  Runner::notify("04_02_rectbk", 102);
  Runner::frames(2);
  ASSERT_EQ(kLoc4FoundInLightCount, 25u);
  for (std::size_t i = 0; i < kLoc4FoundInLightCount; ++i) EXPECT_TRUE(shown(kLoc4FoundInLight[i])) << i;
}

TEST_F(Loc4Zones, TheLampsFadeRoomEightInOverASecondOnceAndOnlyWithTheLamp) {
  // Dark at creation: room 03's dark picture and light, room 08's lit picture hidden.
  EXPECT_EQ(Runner::unitTexture("04_03_bkd", 0), "04_03_bkd.jpg");
  EXPECT_FALSE(shown("04_03_svet_l"));
  EXPECT_FALSE(shown("04_08_rectbkl"));
  OptionServices::setVarI("04_08_lamps", 0);
  OptionServices::setVarI("current_item", 0);
  OptionServices::setVarI("dialog_custom", 0);
  size_t mark = Runner::log().size();
  release("04_08_az_lamps");
  expectComment(kNoComment);
  OptionServices::setVarI("current_item", 105);
  release("04_08_az_lamps");
  expectComment(kRandom);
  EXPECT_EQ(Runner::var("04_08_lamps"), 0);

  OptionServices::setVarI("current_item", 161);
  ObjectServices::setVisible(Runner::handle("04_03_rectstairs"), 1);
  EXPECT_TRUE(focusSetsCursor("04_08_az_lamps")) << "dark: the lamps are an active zone";
  mark = Runner::log().size();
  CMessage m;
  m.target = Runner::object("04_08_az_lamps");
  m.type = MSG_LBUTTONUP;
  ASSERT_TRUE(postMessage(m));
  ASSERT_TRUE(Runner::framesUntil([] { return Runner::var("04_08_lamps") == 1; }, 5));
  EXPECT_LT(Runner::passAlpha("04_08_bkl", 0), 0.05f);
  // The fade runs on a timer of the zone's own object, which goes once the fade is done.
  CGameObject* lamps = Runner::object("04_08_az_lamps");
  const int timer = readout::zoneFadeInTimer("04_08_az_lamps");
  EXPECT_NE(lamps->timers.findId(timer), -1) << "no timer of the zone's own";
  const int ms = tb::msUntil([] { return Runner::passAlpha("04_08_bkl", 0) >= 1.0f; }, 200);
  EXPECT_NEAR(ms, 1000, 1000 * tb::kFrameSeconds + 1) << "one second, give or take a frame";
  EXPECT_TRUE(shown("04_08_rectbkl"));
  EXPECT_EQ(heardFrom(mark, "00_game_interface", "04_08_az_lamps"), std::vector<int>{151});
  EXPECT_EQ(heardFrom(mark, "00_movies", "04_08_az_lamps"), std::vector<int>{4007});
  EXPECT_EQ(Runner::unitTexture("04_03_bkd", 0), "04_03_bkl.jpg");
  EXPECT_FALSE(shown("04_03_svet_d"));
  EXPECT_TRUE(shown("04_03_svet_l"));
  EXPECT_FALSE(shown("04_03_rectstairs"));
  for (int i = 1; i <= 9; ++i) EXPECT_TRUE(shown("04_03_toy_0" + std::to_string(i))) << i;
  // The timer is gone once the fade is done.
  Runner::frames(2);
  EXPECT_FALSE(readout::zoneFadeInRunning("04_08_az_lamps"));
  EXPECT_EQ(lamps->timers.findId(timer), -1) << "the fade's timer was not killed";
  EXPECT_FLOAT_EQ(Runner::passAlpha("04_08_bkl", 0), 1.0f);

  // Lit: the lamp again gets a random comment, and the pointer no longer changes.
  OptionServices::setVarI("dialog_custom", 0);
  mark = Runner::log().size();
  release("04_08_az_lamps");
  expectComment(kRandom);
  EXPECT_TRUE(heardFrom(mark, "00_game_interface", "04_08_az_lamps").empty());
  EXPECT_FALSE(focusSetsCursor("04_08_az_lamps"));
  EXPECT_TRUE(leaveGivesNormalCursor("04_08_az_lamps"));
  OptionServices::setVarI("current_item", 0);
}

}  // namespace

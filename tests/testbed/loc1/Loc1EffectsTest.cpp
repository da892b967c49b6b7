// Location 1's room effects on its fixture, in the test process with fixed frame times: the
// lamp of room 01, the flickering lights and the depth switch of room 09, the beginner
// sparkles, the ghost of room 03, the shadow of room 10, the idle character and the
// photo's report. The real camera manager enters the rooms; the game interface and the
// movie player are stand-ins that record what they hear. Colours are read back from the
// materials, visibility and render queues from the scene. Real Ogre with the GL render
// system in a real X window.
#include "GameRunner.h"
#include "Loc1Boards.h"
#include "Loc1Start.h"
#include "LocSuite.h"
#include "SceneXml.h"
#include "TestSupport.h"
#include "ZoneCases.h"
#include "objects/AnimatableObject.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "probes/Loc1.h"
#include "sc-hdr/family/SparkleChoice.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

// A light whose material the location lacks.
const std::string kNodes = tb::standIn("00_game_interface") + tb::standIn("00_movies") +
                           sx::nodeText("01_09_Omni_lost", "01_09_vlight.sc",
                                        [](sx::Node& n) { n.params("material=01_09_no_such_light;rgb_speed=1"); });

std::map<std::string, std::string> startVars() {
  auto vars = tb::loc1StartVars();
  // The beginner's sparkles run only in a location created at story step 4 or earlier.
  vars["var.game_progress"] = "3";
  return vars;
}

using tb::guy;
using tb::shown;
Ogre::Vector3 at(const std::string& name) { return Runner::object(name)->node->getPosition(); }

class Loc1Effects : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &tb::startLocationSuite("loc1_effects", startVars(), {}, kNodes);
    ASSERT_TRUE(tb::loaderFadeOver(200));
  }
  // The room made current through the camera manager, as a passage makes it: returns once
  // the room's objects have heard that it was entered (the movie player hears 10001 just before),
  // the view still black.
  static void enterAtBlack(int room) {
    const int entries = heard("00_movies", 10001);
    Runner::notify("01_cam_move", 80001 + room * 100);
    ASSERT_TRUE(Runner::framesUntil([entries] { return heard("00_movies", 10001) > entries; }, 400));
    ASSERT_EQ(Runner::var("cur_room"), room);
  }
  // The same, and on until the view has faded in.
  static void enter(int room) {
    enterAtBlack(room);
    ASSERT_TRUE(tb::loaderFadeOver());
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* Loc1Effects::s_dir = nullptr;

TEST_F(Loc1Effects, LampRunsThroughItsEighteenPhasesInAboutSevenAndAHalfSeconds) {
  const auto phase = [] { return readout::lampPhase(); };
  // Wait for the start of a round, then watch one round and the start of the next at 100
  // frames a second (the brightness is then redrawn every frame).
  ASSERT_TRUE(Runner::framesUntil([&] { return phase() == 17; }, 1000));
  ASSERT_TRUE(Runner::framesUntil([&] { return phase() == 0; }, 100));
  std::vector<int> order;
  std::vector<float> entered;
  float t = 0;
  int badGrey = 0;
  while (t < 7.9f) {
    Runner::frame(0.01f);
    t += 0.01f;
    if (order.empty() || order.back() != phase()) {
      order.push_back(phase());
      entered.push_back(t);
    }
    // Bright in even phases, dim in phase 1, fluttering in the other odd ones.
    const float grey = Runner::unitGrey("01_01_lights1");
    const float top = phase() % 2 == 0 ? 0.87f : phase() == 1 ? 0.7f : 0.8f;
    const float range = phase() % 2 == 0 ? 0.05f : 0.025f;
    if (grey > top + 1e-4f || grey < top - range - 1e-4f) ++badGrey;
  }
  EXPECT_EQ(badGrey, 0);
  ASSERT_GE(order.size(), 19u);
  for (int i = 0; i < 18; ++i) EXPECT_EQ(order[i], i);
  EXPECT_EQ(order[18], 0) << "the lamp starts over";
  EXPECT_NEAR(entered[1], 4.5f, 0.03f);
  EXPECT_NEAR(entered[2], 6.5f, 0.05f);
  EXPECT_NEAR(entered[18], 7.54f, 0.2f);
}

TEST_F(Loc1Effects, FlickeringLightStaysWithinItsBoundsAndTurnsAtEach) {
  std::vector<float> g;
  for (int i = 0; i < 1000; ++i) {
    Runner::frame();
    g.push_back(Runner::unitGrey("01_09_vlight1"));
  }
  int turnsAtTop = 0, turnsAtBottom = 0;
  std::set<int> fallSpeeds;  // in thousandths of brightness a frame
  for (std::size_t i = 0; i < g.size(); ++i) {
    ASSERT_GE(g[i], 0.5f - 1e-5f) << i;
    ASSERT_LE(g[i], 1.0f + 1e-5f) << i;
    if (i == 0 || i + 1 == g.size()) continue;
    if (g[i] >= 1.0f - 1e-5f && g[i + 1] < g[i]) {
      ++turnsAtTop;
      fallSpeeds.insert(static_cast<int>(std::lround((g[i] - g[i + 1]) * 1000)));
    }
    if (g[i] <= 0.5f + 1e-5f && g[i + 1] > g[i]) ++turnsAtBottom;
  }
  EXPECT_GE(turnsAtTop, 3);
  EXPECT_GE(turnsAtBottom, 3);
  EXPECT_GE(fallSpeeds.size(), 2u) << "each turn draws a new rate";
  // Without "rgb_speed" and "min_a" the light stays steady at full brightness.
  EXPECT_FLOAT_EQ(Runner::unitGrey("01_09_vlight2"), 1.0f);
  // A light whose material is missing says so once and does nothing more.
  EXPECT_EQ(tb::occurrences(Runner::log(), "material [01_09_no_such_light] not found"), 1);
}

// The sparkle's inputs: the game variables it may read (reading any other is a fault),
// the objects shown and the engine's cosmetic draw.
sparkle::ChoiceInputs sparkleInputs(const std::map<std::string, int>& vars, const std::set<std::string>& visible) {
  return {[&vars](const char* name) {
            const auto v = vars.find(name);
            if (v != vars.end()) return v->second;
            ADD_FAILURE() << "the sparkle reads " << name;
            return 0;
          },
          [&visible](const char* name) { return visible.count(name) != 0; },
          [] { return ObjectServices::cosmeticRandomValue(); }};
}

TEST_F(Loc1Effects, SparkleChoicesFollowRoomStepAndWhatIsShown) {
  struct Case {
    int advanced, progress, room, went03, went05;
    const char* visible;  // the one candidate shown in rooms 03 and 05 (none when null)
    int result;
    const char* material;
    float peak;
  };
  const Case cases[] = {
      {1, 3, 2, 0, 0, nullptr, 0, nullptr, 0},
      {1, 3, 3, 0, 0, "01_03_az_ticketroom_06", 0, nullptr, 0},
      {0, 5, 2, 0, 0, nullptr, -1, nullptr, 0},
      {1, 5, 2, 0, 0, nullptr, -1, nullptr, 0},
      {0, 2, 2, 0, 0, nullptr, 0, nullptr, 0},
      {0, 3, 2, 0, 0, nullptr, 1, "01_02_sparkle1", 0.5f},
      {0, 3, 2, 1, 0, nullptr, 2, "01_02_sparkle2", 1.0f},
      {0, 4, 2, 1, 1, nullptr, 0, nullptr, 0},
      {0, 3, 3, 0, 0, "01_03_az_ticketroom_06", 3, "01_03_sparkle_t06", 0},
      {0, 3, 3, 0, 0, "01_03_az_plate", 1, "01_03_sparkle_t04", 0},
      {0, 4, 3, 0, 0, "01_03_az_keyroom_07", 3, "01_03_sparkle_k07", 0},
      {0, 3, 5, 0, 0, "01_05_az_ticketroom_02", 2, "01_05_sparkle_t02", 0},
      {0, 4, 5, 0, 0, "01_05_az_letter1", 1, "01_05_sparkle_k01", 0},
      {0, 4, 5, 0, 0, "01_05_az_keyroom_04", 4, "01_05_sparkle_k04", 0},
      {0, 3, 3, 0, 0, nullptr, 0, nullptr, 0},
      {0, 3, 3, 0, 0, "01_03_az_keyroom_05", 0, nullptr, 0},  // a piece of the next step
      {0, 3, 1, 0, 0, nullptr, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "progress " << c.progress << " room " << c.room << " "
                                    << (c.visible ? c.visible : "-"));
    const std::map<std::string, int> vars = {{"advanced", c.advanced},
                                             {"game_progress", c.progress},
                                             {"cur_room", c.room},
                                             {"01_02_go_to03", c.went03},
                                             {"01_02_go_to05", c.went05}};
    const std::set<std::string> visible = c.visible ? std::set<std::string>{c.visible} : std::set<std::string>{};
    const sparkle::ChoiceInputs in = sparkleInputs(vars, visible);
    // The draw repeats until it meets the one shown candidate.
    for (int draw = 0; draw < 8; ++draw) {
      char material[256] = "none";
      float peak = 0.75f;
      EXPECT_EQ(sparkle::choose(in, material, sizeof material, peak), c.result);
      EXPECT_EQ(std::string(material), c.material ? c.material : "none");
      EXPECT_FLOAT_EQ(peak, c.peak != 0 ? c.peak : 0.75f) << "room 02 sets the peak, the others keep it";
    }
  }
  // With every candidate of room 03 at step 3 shown, each is drawn in time.
  const std::map<std::string, int> vars = {{"advanced", 0}, {"cur_room", 3}, {"game_progress", 3}};
  const std::set<std::string> visible = {"01_03_az_plate", "01_03_az_ticketroom_05", "01_03_az_ticketroom_06",
                                         "01_03_az_ticketroom_07"};
  const sparkle::ChoiceInputs in = sparkleInputs(vars, visible);
  std::set<int> drawn;
  char material[256] = "";
  float peak = 0;
  for (int draw = 0; draw < 200; ++draw) drawn.insert(sparkle::choose(in, material, sizeof material, peak));
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(Loc1Effects, SparkleFadesInHoldsFadesOutEveryFiveSecondsAndStopsAfterStepFour) {
  const auto sparkle = [] { return tb::present(readout::sparkleHint(), "sparkle"); };
  ASSERT_NE(sparkle().timer, 0);
  OptionServices::setVarI("advanced", 0);
  OptionServices::setVarI("game_progress", 3);
  OptionServices::setVarI("cur_room", 2);
  OptionServices::setVarI("01_02_go_to03", 0);
  // From the start of a wait: dark for 5 s, 1 s up to half brightness, held 1 s, 1 s down.
  ASSERT_TRUE(Runner::framesUntil([&] { return sparkle().state == 4; }, 600));
  ASSERT_TRUE(Runner::framesUntil([&] { return sparkle().state == 1; }, 100));
  EXPECT_FLOAT_EQ(Runner::unitGrey("01_02_sparkle1"), 0.0f);
  struct Sample {
    float at;  // seconds from the start of the wait
    float grey;
  };
  const Sample samples[] = {{4.9f, 0}, {5.5f, 0.25f}, {6.2f, 0.5f}, {6.9f, 0.5f}, {7.5f, 0.25f}, {8.2f, 0}};
  float t = 0;
  for (const Sample& s : samples) {
    while (t < s.at - 1e-3f) {
      Runner::frame();
      t += tb::kFrameSeconds;
    }
    EXPECT_NEAR(Runner::unitGrey("01_02_sparkle1"), s.grey, 0.03f) << "at " << s.at;
  }
  // In advanced mode nothing lights, but the hint waits on.
  OptionServices::setVarI("advanced", 1);
  Runner::frames(600);
  EXPECT_FLOAT_EQ(Runner::unitGrey("01_02_sparkle1"), 0.0f);
  EXPECT_NE(sparkle().timer, 0);
  // Once the story has passed step 4 the hint ends at its next choice.
  OptionServices::setVarI("game_progress", 5);
  Runner::frames(260);
  EXPECT_EQ(sparkle().timer, 0);
  EXPECT_EQ(sparkle().state, 0);
  OptionServices::setVarI("advanced", 0);
  OptionServices::setVarI("game_progress", 3);
}

TEST_F(Loc1Effects, GhostShowsOnTheSecondEntryIntoRoom03AndShadowOnTheFirstIntoRoom10) {
  const auto ghost = [] { return tb::present(readout::ghostDrift(), "ghost"); };
  OptionServices::setVarI("01_03_death_num", 0);
  OptionServices::setVarI("01_10_shadow_num", 0);
  EXPECT_FALSE(shown("01_03_death"));
  EXPECT_FALSE(shown("01_10_shadow"));

  // The first entry into room 10 sends the shadow on its walk of 3 s, with its sound; at
  // the walk's end it is gone.
  enterAtBlack(10);
  const int showed = tb::msUntil([] { return shown("01_10_shadow"); }, 10);
  EXPECT_GE(showed, 0);
  EXPECT_LE(showed, 40);
  EXPECT_NEAR(tb::msUntil([] { return !shown("01_10_shadow"); }, 300), 3000, 60);
  EXPECT_EQ(heard("00_movies", 1009, "01_10_shadow"), 1);
  EXPECT_EQ(Runner::var("01_10_shadow_num"), 1);

  // First entry into room 03: nothing.
  enter(3);
  Runner::frames(250);
  EXPECT_FALSE(shown("01_03_death"));
  EXPECT_EQ(heard("00_movies", 1001, "01_03_death"), 0);
  enter(10);
  EXPECT_EQ(heard("00_movies", 1009, "01_10_shadow"), 1) << "the shadow walks on the first entry only";
  EXPECT_FALSE(shown("01_10_shadow"));

  // Second entry: 3 s of waiting, then the ghost and its sound, drifting from the path's start.
  enterAtBlack(3);
  const int waited = tb::msUntil([] { return shown("01_03_death"); }, 300);
  EXPECT_NEAR(waited, 3000, 100);
  const Ogre::Vector3 start = at("01_03_death");
  EXPECT_NEAR(start.x, 106, 1.5f);
  EXPECT_NEAR(start.z, -141, 4.5f);
  // Half way along the drift it is half way along the path, give or take the bobbing.
  Runner::frames(416);
  const float progress = ghost().progress;
  EXPECT_NEAR(progress, 0.5f, 0.01f);
  EXPECT_EQ(heard("00_movies", 1001, "01_03_death"), 1);
  const Ogre::Vector3 mid = at("01_03_death");
  EXPECT_NEAR(mid.x, 106 - 223 * progress, 0.01f);
  EXPECT_NEAR(mid.y, -121 * progress + 3 * readout::ghostWave(10 * progress + 0.7f), 0.01f);
  EXPECT_NEAR(mid.z, -141 - 70 * progress + 4 * readout::ghostWave(10 * progress), 0.01f);
  EXPECT_TRUE(shown("01_03_death"));
  // It vanishes about 16.7 s after it showed.
  const int drifted = tb::msUntil([] { return !shown("01_03_death"); }, 600);
  EXPECT_NEAR(416 * 20 + drifted, 16667, 60);
  EXPECT_EQ(ghost().timer, 0);

  // Third entry: nothing.
  enter(10);
  enter(3);
  Runner::frames(250);
  EXPECT_FALSE(shown("01_03_death"));
  EXPECT_EQ(heard("00_movies", 1001, "01_03_death"), 1);
  EXPECT_EQ(Runner::var("01_03_death_num"), 3);
}

TEST_F(Loc1Effects, DepthSwitchChangesOnlyAcrossTheLineAndOnlyInRoom09) {
  Ogre::Entity* middle = Runner::object("01_09_middle")->entity;
  ASSERT_NE(middle, nullptr);
  const int start = middle->getRenderQueueGroup();
  auto stand = [](float y) {
    guy().place(Ogre::Vector3(0, y, 0), Ogre::Vector3::ZERO);
    Runner::frames(4);  // the switch looks every 50 ms
  };
  // Outside room 09 the hero may cross as he likes.
  enter(1);
  stand(-350);
  EXPECT_EQ(middle->getRenderQueueGroup(), start);
  stand(-250);
  enter(9);
  struct Step {
    float y;
    int queue;
  };
  const Step steps[] = {{-250, start}, {-299, start}, {-301, 5}, {-400, 5}, {-300, 90}, {-200, 90}, {-350, 5}};
  for (const Step& s : steps) {
    stand(s.y);
    EXPECT_EQ(middle->getRenderQueueGroup(), s.queue) << "hero at y " << s.y;
  }
  // Leaving the room freezes it.
  enter(1);
  stand(-100);
  EXPECT_EQ(middle->getRenderQueueGroup(), 5);
}

TEST_F(Loc1Effects, IdleCharacterStandsInItsPoseAndPhotoReportsAfterItsDelay) {
  auto* cup = dynamic_cast<CAnimatableObject*>(Runner::object("01_29_guy"));
  ASSERT_NE(cup, nullptr);
  EXPECT_TRUE(cup->running);
  ASSERT_EQ(cup->mPointList.size(), 1u);
  ASSERT_FALSE(cup->mPointList[0].layers.empty());
  const CAnimLayerEntry& body = cup->mPointList[0].layers[0];
  ASSERT_GE(body.animIndex, 0);
  EXPECT_EQ(cup->animations[body.animIndex].name, "static");
  EXPECT_LE(body.loops, 0) << "the pose does not end by itself";

  const int before = heard("00_game_interface", 777, "01_02_photo");
  Runner::notify("01_02_photo", 101);
  Runner::frame();
  // A second 101 during the wait starts no second report.
  Runner::notify("01_02_photo", 101);
  const int waited = tb::msUntil([&] { return heard("00_game_interface", 777, "01_02_photo") > before; }, 200);
  // The report goes out with the timer's tick and reaches the game interface with the
  // next delivery.
  EXPECT_GE(waited, 1360);
  EXPECT_LE(waited, 1460);
  Runner::frames(100);
  EXPECT_EQ(heard("00_game_interface", 777, "01_02_photo"), before + 1);
  EXPECT_EQ(tb::problemsIn(Runner::log()).find("Exception"), std::string::npos) << Runner::problems();
}

}  // namespace

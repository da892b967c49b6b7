// Location 1's scene scripts of rooms 25, 27, 28 and 31 on the location's fixture, in the
// test process at 50 frames a second of game clock: the director's candle scene with its
// timeline, the photograph's zoom, the stake and the photo dialog. The real camera
// manager, loader and dialog player run; the game interface and the sound player are
// stand-ins that record what they hear. Real Ogre with the GL render system in a real X
// window.
#include "GameRunner.h"
#include "Loc1Start.h"
#include "LocSuite.h"
#include "TestSupport.h"
#include "ZoneCases.h"
#include "app/GameApp.h"
#include "objects/AnimatableObject.h"
#include "objects/GameObject.h"
#include "probes/ReadOut.h"
#include "sc-hdr/family/Easing.h"
#include "services/OptionServices.h"

#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

Ogre::Vector3 nodeAt(const std::string& name) { return Runner::object(name)->node->getPosition(); }
using tb::shown;
bool emitting(const std::string& system) {
  Ogre::ParticleSystem* ps = g_app.sceneMgr->getParticleSystem(system);
  return ps->getNumEmitters() > 0 && ps->getEmitter(0)->getEnabled();
}
float lightGrey() { return g_app.sceneMgr->getLight("01_25_Omni01")->getDiffuseColour().r; }

class Loc1Scenes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &tb::startLocationSuite("loc1_scenes", tb::loc1StartVars(), {"00_game_interface", "00_movies"});
  }
  // What a scene object sends the game interface.
  static int answers(const std::string& scene, int value) { return heard("00_game_interface", value, scene); }

  static kt::TempDir* s_dir;
};
kt::TempDir* Loc1Scenes::s_dir = nullptr;

// Runs frames until every event has happened (or `maxFrames` are over) and returns the
// game-clock seconds at which each first held.
std::vector<float> timeline(const std::vector<std::function<bool()>>& events, int maxFrames) {
  std::vector<float> at(events.size(), -1.0f);
  for (int f = 1; f <= maxFrames; ++f) {
    Runner::frame();
    bool all = true;
    for (size_t i = 0; i < events.size(); ++i) {
      if (at[i] < 0 && events[i]()) at[i] = f * tb::kFrameSeconds;
      all = all && at[i] >= 0;
    }
    if (all) break;
  }
  return at;
}

TEST_F(Loc1Scenes, DirectorWalksUpBlowsTheCandlesOutAndTheSceneEndsOnItsTimeline) {
  ASSERT_NE(readout::room25SceneTimer(), -1) << "no room 25 script";
  auto* director = dynamic_cast<CAnimatableObject*>(Runner::object("09_director"));
  ASSERT_NE(director, nullptr);
  // Before the room is entered the city picture is black.
  EXPECT_FLOAT_EQ(Runner::unitGrey("01_25_zoreduva_rari"), 0.0f);

  Runner::notify("01_25_base", 99);
  Runner::frames(2);
  EXPECT_TRUE(shown("09_director"));
  EXPECT_NEAR(nodeAt("09_director").x, -448.0f, 0.01f);
  for (const char* c : {"01_25_candle_pe_01", "01_25_candle_pe_02", "01_25_candle_pe_03"})
    EXPECT_TRUE(emitting(c)) << c;
  EXPECT_FLOAT_EQ(Runner::unitGrey("01_25_sfire2"), 1.0f);
  EXPECT_NEAR(Runner::unitGrey("01_25_biglight3"), 0.2f, 1e-4);
  // The candelabrum hangs on his hand, the candles' parts on its bones.
  for (const char* part : {"01_25_sveca", "01_25_sfire1", "01_25_sfire3_ps", "01_25_biglight2"}) {
    Ogre::Entity* e = g_app.sceneMgr->getEntity(part);
    EXPECT_TRUE(e->isParentTagPoint()) << part;  // on a bone, not on its node
  }
  EXPECT_EQ(readout::room25SceneTimer(), 0);

  // 151: he walks up, and his arrival is reported once.
  Runner::notify("01_25_base", 151);
  EXPECT_GE(tb::msUntil([&] { return answers("01_25_base", 151) == 1; }, 1500), 0);
  EXPECT_NEAR(nodeAt("09_director").x, -74.0f, 10.0f);  // arrival counts within two frames of walk
  EXPECT_EQ(heard("00_movies", 1013, "01_25_base"), 1);
  // The candle light follows him, brightens to steady and flickers within its bounds.
  Runner::frames(150);
  const Ogre::Vector3 light = nodeAt("01_25_Omni01"), him = nodeAt("09_director");
  EXPECT_NEAR(light.x - him.x, 35.38f, 0.01f);
  EXPECT_NEAR(light.z - him.z, 164.97f, 0.01f);
  EXPECT_EQ(readout::room25LightStage(), 0);
  EXPECT_GE(lightGrey(), 0.85f);
  EXPECT_LE(lightGrey(), 1.0f);

  // 153: the blow-out plays once and he stands, neither point with a voice.
  const size_t points = director->mPointList.size();
  Runner::notify("01_25_base", 153);
  struct Event {
    const char* what;
    float at, tolerance;
    std::function<bool()> happened;
  };
  const std::vector<Event> events = {
      {"candle 3 out", 1.6f + 0.25f, 0.1f,
       [] { return Runner::unitGrey("01_25_sfire3") == 0 && !emitting("01_25_candle_pe_03"); }},
      {"candle 1 out", 2.2f + 0.25f, 0.1f,
       [] { return Runner::unitGrey("01_25_sfire1") == 0 && !emitting("01_25_candle_pe_01"); }},
      {"candle 2 out", 2.7f + 0.25f, 0.1f,
       [] { return Runner::unitGrey("01_25_sfire2") == 0 && !emitting("01_25_candle_pe_02"); }},
      {"room dark", 1.0f / 0.24f, 0.1f, [] { return Runner::unitGrey("01_25_bk2") == 0 && lightGrey() == 0; }},
      {"camera path", 4.0f, 0.1f,
       [] {
         CGameObject* cam = Runner::object("01_cam_move");
         return cam->linkedAnimation && cam->linkedAnimation->getAnimationName() == "go";
       }},
      {"city fading in", 6.0f, 0.1f, [] { return Runner::unitGrey("01_25_zoreduva_rari") > 0; }},
      {"city shown", 9.0f, 0.1f, [] { return Runner::unitGrey("01_25_zoreduva_rari") == 1; }},
      {"reported", 10.5f, 0.1f, [&] { return answers("01_25_base", 153) == 1; }},
  };
  std::vector<std::function<bool()>> checks;
  for (const Event& e : events) checks.push_back(e.happened);
  const std::vector<float> at = timeline(checks, 700);
  for (size_t i = 0; i < events.size(); ++i) EXPECT_NEAR(at[i], events[i].at, events[i].tolerance) << events[i].what;
  EXPECT_EQ(heard("00_movies", 1014, "01_25_base"), 1);
  EXPECT_FALSE(shown("01_01_az_to02"));
  ASSERT_EQ(director->mPointList.size(), points + 2);
  struct Layer {
    const char* name;
    int loops;
  };
  const Layer want[2][2] = {{{"sv_zadul", 1}, {"sv_zadul_rot", 1}}, {{"sv_static", -1}, {"sv_static_rot", -1}}};
  for (int p = 0; p < 2; ++p) {
    const CAnimPoint& point = director->mPointList[points + p];
    ASSERT_EQ(point.layers.size(), 2u);
    for (int l = 0; l < 2; ++l) {
      EXPECT_EQ(director->animations[point.layers[l].animIndex].name, want[p][l].name);
      EXPECT_EQ(point.layers[l].loops, want[p][l].loops);
    }
    EXPECT_EQ(point.layers[1].soundId, -1);
  }
  // The tick has stopped: nothing more is reported.
  EXPECT_EQ(readout::room25SceneTimer(), 0);
  Runner::frames(50);
  EXPECT_EQ(answers("01_25_base", 153), 1);
}

TEST_F(Loc1Scenes, PhotographZoomsPastItsSizeSettlesAndEndsTheScene) {
  auto zoom = [] { return readout::room27Zoom().value(); };
  ASSERT_TRUE(readout::room27Zoom()) << "no room 27 script";
  EXPECT_EQ(Runner::object("01_27_photo")->node->getScale(), Ogre::Vector3::ZERO);
  OptionServices::setVarI("game_progress", 44);
  Runner::notify("01_27_base", 151);
  // A second's wait, then the zoom: half way through it the photo is cubeFunc(0.45) large.
  const int toHalf = tb::msUntil([&] { return zoom().stage == 1 && zoom().t >= 0.5f; }, 200);
  EXPECT_NEAR(toHalf, 1000 + 1250, 60);
  EXPECT_NEAR(Runner::object("01_27_photo")->node->getScale().x, ease::cubeFunc(0.45f), 0.01f);
  EXPECT_NEAR(ease::cubeFunc(0.45f), 1.08f, 0.005f);
  // After the zoom it has its own size, and 3 s later the scene ends.
  ASSERT_GE(tb::msUntil([&] { return zoom().stage == 2; }, 200), 0);
  EXPECT_EQ(Runner::object("01_27_photo")->node->getScale(), Ogre::Vector3::UNIT_SCALE);
  EXPECT_EQ(answers("01_27_base", 777), 0);
  const int toEnd = tb::msUntil([&] { return answers("01_27_base", 777) == 1; }, 300);
  EXPECT_NEAR(toEnd, 3000, 60);
  EXPECT_EQ(Runner::var("game_progress"), 45);
  EXPECT_EQ(heard("00_movies", 1004, "01_27_base"), 1);
  EXPECT_EQ(zoom().timer, 0);
}

TEST_F(Loc1Scenes, StakeSceneTurnsTheCameraAndEndsAfterItsTime) {
  Runner::notify("01_28_kol", 151);
  Runner::frames(2);
  EXPECT_EQ(Runner::var("cur_room"), 28);
  EXPECT_EQ(Runner::var("cur_cam"), 1);
  EXPECT_NEAR(nodeAt("01_guy1").x, 190.2f, 0.01f);
  EXPECT_NEAR(nodeAt("01_guy1").y, 31.5f, 0.01f);
  const int toEnd = tb::msUntil([&] { return answers("01_28_kol", 777) == 1; }, 500);
  EXPECT_NEAR(toEnd, 7400 - 40, 60);
}

TEST_F(Loc1Scenes, PhotoDialogAnswersItsEndAndTheLaterReturn) {
  struct Case {
    int value;
    int answer;  // what the game interface hears back, 0 nothing
    bool guyShown;
    float adminX;
  };
  // 151 plays the dialog, whose end is answered with 151; then 152 with 152.
  const Case cases[] = {{153, 0, true, -1}, {151, 151, false, 0}, {152, 152, true, 224}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const float before = nodeAt("05_admin").x;
    const int answered = c.answer ? answers("01_31_foto", c.answer) : 0;
    Runner::notify("01_31_foto", c.value);
    if (c.answer) {
      EXPECT_GE(tb::msUntil([&] { return answers("01_31_foto", c.answer) == answered + 1; }, 1500), 0);
    } else {
      Runner::frames(20);
      for (int v : {151, 152, 153}) EXPECT_EQ(answers("01_31_foto", v), 0);
    }
    EXPECT_EQ(shown("01_guy1"), c.guyShown);
    EXPECT_NEAR(nodeAt("05_admin").x, c.adminX < 0 ? before : c.adminX, 0.01f);
  }
}

}  // namespace

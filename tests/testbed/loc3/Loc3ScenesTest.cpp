// The apparition of room 02 of location 3 with its render targets and bolts, the wings it
// starts, the cracking mirror of room 08, and the room effects of room 01 (the column's
// drawing order, the turning light, the butterfly), on the game folder in the test process
// at 50 frames a second of game clock. The real camera manager and loader run; the game
// interface and the sound player are stand-ins that record what they hear; the butterfly is
// clicked with the real pointer and button (xdotool). Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "LocStart.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "probes/Loc23.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"
#include "services/ScreenServices.h"

#include <OgreAnimationState.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderTexture.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace {

using tb::heard;
using Runner = tb::GameRunner;
using readout::ApparitionStep;
using readout::BoltPhase;

bool own(const std::string& name) { return Runner::object(name)->entity->getVisible(); }
using tb::guy;
std::string linkedAnim(const std::string& name) {
  CGameObject* o = Runner::object(name);
  return o && o->linkedAnimation ? o->linkedAnimation->getAnimationName() : "";
}
const Ogre::LayerBlendModeEx& colourOp(const std::string& material, int pass) {
  Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(material);
  return m->getTechnique(0)->getPass(pass)->getTextureUnitState(0)->getColourBlendMode();
}
// The grey a scene's colour operation of that kind set on unit 0 of the pass; -1 when the
// unit's operation is another.
float grey(const std::string& material, int pass, Ogre::LayerBlendOperationEx kind) {
  const Ogre::LayerBlendModeEx& op = colourOp(material, pass);
  return op.operation == kind && op.source2 == Ogre::LBS_MANUAL ? op.colourArg2.r : -1.0f;
}

class Loc3Scenes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("loc3_scenes");
    // Story step 11: the wings stand until the apparition starts them.
    Runner::startOn("loc1", s_dir->path(), tb::locStartVars(3, 1, 11),
                    tb::standIn("00_game_interface") + tb::standIn("00_movies"));
    Runner::frames(3);
    ASSERT_TRUE(tb::loaderFadeOver());
    // The pointer on, as the game interface turns it on for the player.
    ScreenServices::setMouseCursor(0);
    Runner::frames(2);
  }
  static kt::TempDir* s_dir;
};
kt::TempDir* Loc3Scenes::s_dir = nullptr;

TEST_F(Loc3Scenes, ColumnIsDrawnByTheHerosSideOfTheLineAndTheLightTurnsAt5DegreesASecond) {
  Ogre::Entity* column = Runner::object("03_01_rectcolumn")->entity;
  auto stand = [](float y) {
    guy().place(Ogre::Vector3(-100, y, 0), Ogre::Vector3::ZERO);
    Runner::frames(4);
  };
  // The hero started in front of the line: the first look set the late group.
  EXPECT_EQ(column->getRenderQueueGroup(), 85);
  struct Step {
    float y;
    int group;
  };
  // In front of the line late, at or behind it early.
  const Step steps[] = {{3100, 4}, {3050, 4}, {3049, 85}, {2000, 85}, {3050, 4}, {3049, 85}};
  for (const Step& s : steps) {
    stand(s.y);
    EXPECT_EQ(column->getRenderQueueGroup(), s.group) << "hero at y " << s.y;
  }
  guy().place(Ogre::Vector3(0, -250, 0), Ogre::Vector3::ZERO);

  auto turn = [] { return readout::turningAngles("03_01_light2").value_or(vec3{0, 0, 0}).z; };
  ASSERT_TRUE(readout::turningAngles("03_01_light2"));
  const float z = turn();
  Runner::frames(100);
  EXPECT_NEAR(turn() - z, 10.0f, 0.01f);
  vec3 angles{};
  ObjectServices::getObjRotation(Runner::handle("03_01_light2"), angles);
  EXPECT_NEAR(std::fmod(angles.z - turn() + 720.0f, 360.0f), 0.0f, 0.05f);
}

TEST_F(Loc3Scenes, ButterflySitsThenFliesOffAtTheHerosArrivalAndHidesAtTheEndOfItsFlight) {
  EXPECT_EQ(linkedAnim("03_01_batterfly"), "sit");
  // A short walk to the butterfly's walk point (-245, 3275, -194.8).
  guy().place(Ogre::Vector3(-245, 3245, -194.8f), Ogre::Vector3::ZERO);
  Runner::frames(2);
  ASSERT_EQ(Runner::clickOn("03_01_az_batterfly"), "");
  EXPECT_TRUE(own("03_01_az_batterfly")) << "it waits for the hero";
  ASSERT_GE(tb::msUntil([] { return !own("03_01_az_batterfly"); }, 300), 0);
  EXPECT_EQ(linkedAnim("03_01_batterfly"), "go");
  EXPECT_TRUE(own("03_01_batterfly"));
  EXPECT_NEAR(tb::msUntil([] { return !own("03_01_batterfly"); }, 200), 1500, 60);
}

TEST_F(Loc3Scenes, MirrorOfRoom08AnswersOnlyAfterTheWholeChainAndEndsDarkAndClear) {
  auto crack = [] { return readout::mirrorCrack().value_or(readout::MirrorCrack{}); };
  ASSERT_TRUE(readout::mirrorCrack());
  EXPECT_FLOAT_EQ(grey("03_08_mirror_01", 1, Ogre::LBX_MODULATE), 0.0f);
  EXPECT_FLOAT_EQ(grey("03_08_mirror_01c", 1, Ogre::LBX_MODULATE), 0.0f);
  Runner::notify("03_08_base", 151);
  // Pause 0.83 s, glow 1.25 s, the crack 1 s, the first chain 1 s, the camera's path 2 s, the
  // fade 1.25 s.
  bool cracked = false, chained = false, flown = false;
  float glow = 0;
  const int ms = tb::msUntil(
      [&] {
        if (crack().step == readout::CrackStep::kGlow) glow = grey("03_08_mirror_01", 1, Ogre::LBX_MODULATE);
        cracked = cracked || linkedAnim("03_08_mirror_crack") == "go";
        chained = chained || (linkedAnim("03_08_chain_05") == "go" && linkedAnim("03_08_zamok") == "go");
        flown = flown || linkedAnim("01_cam_move") == "go";
        return heard("00_game_interface", 151, "03_08_base") == 1;
      },
      600);
  EXPECT_NEAR(ms, 833 + 1250 + 1000 + 1000 + 2000 + 1250, 150);
  EXPECT_TRUE(cracked);
  EXPECT_TRUE(chained);
  EXPECT_TRUE(flown);
  EXPECT_GT(glow, 0.9f);
  EXPECT_EQ(crack().step, readout::CrackStep::kIdle);
  EXPECT_EQ(crack().timer, 0);
  EXPECT_FLOAT_EQ(grey("03_08_mirror_01c", 1, Ogre::LBX_MODULATE), 0.0f);
  EXPECT_FLOAT_EQ(Runner::passAlpha("03_08_mirror_01c", 0), 0.0f);
  EXPECT_EQ(heard("00_movies", 3002, "03_08_base"), 1);
}

// Game-clock milliseconds until each of the two bolts is shown and flashes up (a bolt of
// the act before may still be fading out when the next act restarts the lightning).
readout::Apparition nina() { return readout::apparition().value_or(readout::Apparition{}); }

std::pair<int, int> boltsShown() {
  int one = -1, two = -1;
  for (int f = 1; f <= 300 && (one < 0 || two < 0); ++f) {
    Runner::frame();
    if (one < 0 && nina().bolt1 == BoltPhase::kFlash) one = 20 * f;
    if (two < 0 && nina().bolt2 == BoltPhase::kFlash) two = 20 * f;
  }
  EXPECT_TRUE(own("03_02_molnia_01"));
  EXPECT_TRUE(own("03_02_molnia_02"));
  return {one, two};
}

TEST_F(Loc3Scenes, ApparitionPlaysItsThreeActsWithTheWingsTheTargetsAndTheBolts) {
  ASSERT_TRUE(readout::apparition());
  auto wingsTurn = [] { return readout::turningAngles("03_02_wings").value_or(vec3{-1, -1, -1}).x; };
  Runner::frames(50);
  EXPECT_FLOAT_EQ(wingsTurn(), 0.0f) << "no turning before the scene";
  EXPECT_FALSE(own("03_02_nina"));
  EXPECT_FALSE(own("03_02_dad"));

  Runner::notify("03_02_nina", 151);
  Runner::frames(2);
  EXPECT_EQ(nina().step, ApparitionStep::kWaiting);
  Runner::notify("03_02_nina", 151);  // a second start changes nothing
  // The bride's image shows after about 3.3 s, out of white, through the target of room 31.
  const int shown = tb::msUntil([] { return own("03_02_nina"); }, 300);
  EXPECT_NEAR(40 + shown, 3333, 80);
  EXPECT_EQ(Runner::unitTexture("03_02_nina", 0), "03_02_nina_add");
  EXPECT_EQ(Runner::unitTexture("03_02_dad", 0), "03_02_dad_add");
  struct Target {
    const char* texture;
    const char* camera;
    unsigned mask;
  };
  for (const Target& t :
       {Target{"03_02_nina_add", "03_31_Camera01", 1u << 30}, Target{"03_02_dad_add", "03_30_Camera01", 1u << 29}}) {
    Ogre::TexturePtr tex = Ogre::TextureManager::getSingleton().getByName(t.texture);
    ASSERT_TRUE(tex) << t.texture;
    Ogre::RenderTexture* rt = tex->getBuffer()->getRenderTarget();
    EXPECT_TRUE(rt->isAutoUpdated());
    EXPECT_EQ(tex->getWidth(), 512u);
    ASSERT_EQ(rt->getNumViewports(), 1u);
    EXPECT_EQ(rt->getViewport(0)->getCamera()->getName(), t.camera);
    EXPECT_EQ(rt->getViewport(0)->getVisibilityMask(), t.mask);
  }
  EXPECT_GT(grey("03_02_nina", 0, Ogre::LBX_ADD), 0.95f);
  Runner::frame();
  EXPECT_EQ(heard("00_movies", 3013, "03_02_nina"), 1);
  // The wings were started and reach full speed 2 s after.
  EXPECT_EQ(readout::wingsSpeed(), 1.0f);
  const float x = wingsTurn();
  Runner::frames(50);
  EXPECT_NEAR(wingsTurn() - x, 20.0f, 0.01f);
  // 151 to the game interface only once the image has cleared.
  const int cleared = tb::msUntil([] { return heard("00_game_interface", 151, "03_02_nina") == 1; }, 400);
  EXPECT_NEAR(1000 + cleared, 6667, 80);
  EXPECT_NEAR(grey("03_02_nina", 0, Ogre::LBX_ADD), 0.0f, 0.01f);
  EXPECT_EQ(nina().step, ApparitionStep::kBrideShown);

  // Act 2: the father's image comes; the bolts about 3.3 and 4 s after 3004.
  Runner::notify("03_02_nina", 3004);
  const auto act2 = boltsShown();
  EXPECT_NEAR(act2.first, 3333, 60);
  EXPECT_NEAR(act2.second, 4000, 60);
  EXPECT_EQ(heard("00_movies", 3005, "03_02_nina"), 1);
  ASSERT_GE(tb::msUntil([] { return heard("00_game_interface", 3004, "03_02_nina") == 1; }, 300), 0);
  EXPECT_FALSE(own("03_02_nina"));
  EXPECT_TRUE(own("03_02_dad"));
  EXPECT_FLOAT_EQ(grey("03_02_dad", 0, Ogre::LBX_MODULATE), 1.0f);

  // Act 3: the hero is put in place, the bolts 1 and 2 s after 152, the father fades; at the
  // end the clock zone shows what is to be searched for.
  ObjectServices::setVisible(Runner::handle("03_05_az_plank"), 0);
  Runner::notify("03_02_nina", 152);
  const auto act3 = boltsShown();
  EXPECT_NEAR(act3.first, 1000, 60);
  EXPECT_NEAR(act3.second, 2000, 60);
  EXPECT_LT(guy().node->getPosition().distance(Ogre::Vector3(-668, -1218, 5)), 0.01f);
  ASSERT_GE(tb::msUntil([] { return heard("00_game_interface", 152, "03_02_nina") == 1; }, 400), 0);
  Runner::frame();
  EXPECT_TRUE(own("03_05_az_plank"));
  EXPECT_FALSE(own("03_02_dad"));
  EXPECT_EQ(nina().step, ApparitionStep::kDone);
  EXPECT_EQ(nina().timer, 0) << "no timer message follows";
  // The images, hidden for good, have their own textures back and the targets are gone.
  EXPECT_EQ(Runner::unitTexture("03_02_nina", 0), "00_white.png");
  EXPECT_EQ(Runner::unitTexture("03_02_dad", 0), "00_white.png");
  EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists("03_02_nina_add", Ogre::RGN_AUTODETECT));
  EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists("03_02_dad_add", Ogre::RGN_AUTODETECT));
  Runner::frames(100);
  EXPECT_EQ(heard("00_game_interface", 152, "03_02_nina"), 1);
  EXPECT_EQ(tb::occurrences(Runner::log(), "Exception in script"), 0);
}

// Location 3 loaded anew, as a location change and back or a restored game loads it: the
// apparition's script is a fresh one.
void loadLocation3Anew() {
  auto loaded = [](int location) {
    return tb::occurrences(Runner::log(), "Scene 0" + std::to_string(location) + "_location_start.scene loaded");
  };
  const int before3 = loaded(3), before4 = loaded(4);
  Runner::notify("00_loader", 1004);
  ASSERT_TRUE(Runner::framesUntil([&] { return loaded(4) == before4 + 1; }, 1500));
  Runner::frames(3);
  Runner::notify("00_loader", 1003);
  ASSERT_TRUE(Runner::framesUntil([&] { return loaded(3) == before3 + 1; }, 1500));
  Runner::frames(3);
  ASSERT_TRUE(readout::apparition());
}

// A game saved during the second act comes back with the scenario's 3004 to a fresh script
// (the location loaded anew after an unbroken scene has given the images their own textures
// back): the father's image looks through its target, out of black, not at its own texture.
TEST_F(Loc3Scenes, ARestoredSecondActShowsTheFatherThroughItsTarget) {
  ASSERT_NO_FATAL_FAILURE(loadLocation3Anew());
  ASSERT_EQ(nina().step, ApparitionStep::kIdle);
  Runner::notify("03_02_nina", 3004);
  Runner::frame();
  EXPECT_TRUE(own("03_02_dad"));
  EXPECT_FALSE(own("03_02_nina"));
  EXPECT_EQ(Runner::unitTexture("03_02_dad", 0), "03_02_dad_add");
  Ogre::TexturePtr tex = Ogre::TextureManager::getSingleton().getByName("03_02_dad_add", Ogre::RGN_AUTODETECT);
  ASSERT_TRUE(tex) << "no target";
  Ogre::RenderTexture* rt = tex->getBuffer()->getRenderTarget();
  ASSERT_EQ(rt->getNumViewports(), 1u);
  EXPECT_EQ(rt->getViewport(0)->getCamera()->getName(), "03_30_Camera01");
  EXPECT_EQ(rt->getViewport(0)->getVisibilityMask(), 1u << 29);
  EXPECT_FLOAT_EQ(grey("03_02_dad", 0, Ogre::LBX_MODULATE), 0.0f) << "the father comes out of black";
  // The act ends where it answers the scenario (the stand-ins of the first load are gone).
  ASSERT_GE(tb::msUntil([] { return nina().step == ApparitionStep::kDadShown; }, 400), 0);
  EXPECT_FLOAT_EQ(grey("03_02_dad", 0, Ogre::LBX_MODULATE), 1.0f);
  EXPECT_EQ(Runner::unitTexture("03_02_dad", 0), "03_02_dad_add");
  // The third act ends as it does after an unbroken scene: own textures back, targets gone.
  Runner::notify("03_02_nina", 152);
  ASSERT_GE(tb::msUntil([] { return nina().step == ApparitionStep::kDone; }, 400), 0);
  EXPECT_EQ(Runner::unitTexture("03_02_dad", 0), "00_white.png");
  EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists("03_02_dad_add", Ogre::RGN_AUTODETECT));
  EXPECT_EQ(tb::occurrences(Runner::log(), "Can't create RTT"), 0);
}

// A game restored in the third act comes back with the scenario's 152 to a fresh script, its
// images hidden as a new script hides them: the act shows no image (the scene's own state is
// not kept in a save), so the father's image stays hidden through the whole fade, while the
// act still puts the hero in place, flashes its bolts and ends the scene for the story to go
// on.
TEST_F(Loc3Scenes, ARestoredThirdActKeepsTheFatherHiddenAndStillEndsTheScene) {
  ASSERT_NO_FATAL_FAILURE(loadLocation3Anew());
  ASSERT_EQ(nina().step, ApparitionStep::kIdle);
  ASSERT_FALSE(own("03_02_dad"));
  const std::string dadTexture = Runner::unitTexture("03_02_dad", 0);
  ObjectServices::setVisible(Runner::handle("03_05_az_plank"), 0);
  guy().place(Ogre::Vector3(0, -250, 0), Ogre::Vector3::ZERO);
  Runner::notify("03_02_nina", 152);
  bool imageShown = false, flash1 = false, flash2 = false;
  const int ms = tb::msUntil(
      [&] {
        imageShown = imageShown || own("03_02_dad") || own("03_02_nina");
        flash1 = flash1 || nina().bolt1 == BoltPhase::kFlash;
        flash2 = flash2 || nina().bolt2 == BoltPhase::kFlash;
        return nina().step == ApparitionStep::kDone;
      },
      400);
  EXPECT_NEAR(ms, 6667, 80) << "the fade of 1 / 0.15 s";
  EXPECT_FALSE(imageShown);
  EXPECT_LT(guy().node->getPosition().distance(Ogre::Vector3(-668, -1218, 5)), 0.01f);
  EXPECT_TRUE(flash1);
  EXPECT_TRUE(flash2);
  EXPECT_EQ(nina().timer, 0) << "no timer message follows";
  Runner::frame();
  EXPECT_TRUE(own("03_05_az_plank")) << "the clock zone was asked for the search";
  // No target was made for an image that is not shown.
  EXPECT_EQ(Runner::unitTexture("03_02_dad", 0), dadTexture);
  EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists("03_02_dad_add", Ogre::RGN_AUTODETECT));
  EXPECT_EQ(tb::occurrences(Runner::log(), "Can't create RTT"), 0);
  EXPECT_EQ(tb::occurrences(Runner::log(), "Exception in script"), 0);
}

// The location left while the scene's targets exist, and entered again: the targets went with
// the location and its cameras, and the scene plays again through new ones that look through
// the new location's cameras; at its end they go again.
TEST_F(Loc3Scenes, ASceneLeftWithItsTargetsPlaysAgainThroughNewOnes) {
  auto targetCamera = [](const char* texture) -> Ogre::Camera* {
    Ogre::TexturePtr tex = Ogre::TextureManager::getSingleton().getByName(texture, Ogre::RGN_AUTODETECT);
    if (!tex) return nullptr;
    Ogre::RenderTexture* rt = tex->getBuffer()->getRenderTarget();
    return rt->getNumViewports() == 1 ? rt->getViewport(0)->getCamera() : nullptr;
  };
  auto exists = [](const char* texture) {
    return Ogre::TextureManager::getSingleton().resourceExists(texture, Ogre::RGN_AUTODETECT);
  };
  ASSERT_NO_FATAL_FAILURE(loadLocation3Anew());
  Runner::notify("03_02_nina", 151);
  ASSERT_GE(tb::msUntil([] { return own("03_02_nina"); }, 300), 0);
  ASSERT_TRUE(exists("03_02_nina_add"));
  ASSERT_NO_FATAL_FAILURE(loadLocation3Anew());
  EXPECT_FALSE(exists("03_02_nina_add"));
  EXPECT_FALSE(exists("03_02_dad_add"));
  Runner::frames(250);  // a drawn frame after the old targets and cameras went

  Runner::notify("03_02_nina", 151);
  ASSERT_GE(tb::msUntil([] { return nina().step == ApparitionStep::kBrideShown; }, 700), 0);
  EXPECT_TRUE(own("03_02_nina"));
  EXPECT_EQ(Runner::unitTexture("03_02_nina", 0), "03_02_nina_add");
  EXPECT_EQ(targetCamera("03_02_nina_add"), g_app.sceneMgr->getCamera("03_31_Camera01"));
  Runner::notify("03_02_nina", 3004);
  ASSERT_GE(tb::msUntil([] { return nina().step == ApparitionStep::kDadShown; }, 400), 0);
  EXPECT_TRUE(own("03_02_dad"));
  EXPECT_EQ(Runner::unitTexture("03_02_dad", 0), "03_02_dad_add");
  EXPECT_EQ(targetCamera("03_02_dad_add"), g_app.sceneMgr->getCamera("03_30_Camera01"));
  Runner::notify("03_02_nina", 152);
  ASSERT_GE(tb::msUntil([] { return nina().step == ApparitionStep::kDone; }, 400), 0);
  EXPECT_FALSE(own("03_02_dad"));
  EXPECT_FALSE(exists("03_02_nina_add"));
  EXPECT_FALSE(exists("03_02_dad_add"));
  Runner::frames(250);
  EXPECT_EQ(tb::occurrences(Runner::log(), "Can't create RTT"), 0);
  EXPECT_EQ(tb::occurrences(Runner::log(), "Exception in script"), 0);
}

TEST_F(Loc3Scenes, AfterALocationChangeAndBackTheApparitionPlaysAgain) {
  ASSERT_NO_FATAL_FAILURE(loadLocation3Anew());
  EXPECT_EQ(nina().step, ApparitionStep::kIdle);
  EXPECT_FALSE(own("03_02_nina"));
  Runner::notify("03_02_nina", 151);
  ASSERT_GE(tb::msUntil([] { return own("03_02_nina"); }, 300), 0);
  EXPECT_EQ(nina().step, ApparitionStep::kBrideClears);
  EXPECT_EQ(Runner::unitTexture("03_02_nina", 0), "03_02_nina_add");
  EXPECT_EQ(tb::occurrences(Runner::log(), "Can't create RTT"), 0);
}

}  // namespace

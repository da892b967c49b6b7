// The effect scripts on the fixture room, with the real camera manager, in the test
// process at a fixed frame time: the light switch's materials and answers, the particle
// switches' script-value rule and timers, the magic effect's stages and answers, and the
// glow's fade speeds, screen weight, distance and camera rules. Real Ogre with the GL
// render system in a real X window.
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "probes/Scenes.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <OgreBillboardSet.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using tb::heard;
using Runner = tb::GameRunner;
using readout::GlowStage;

// The node elements of a fixture scene.
std::string nodesOf(const std::string& scene) {
  // The scene's text is cut, not parsed: the search needs the opening tag directly followed by a
  // newline and a closing tag indented by two spaces.
  const std::string s = kt::readFile(std::string(KRO_BINARY_DIR) + "/ginterface/" + scene);
  const size_t from = s.find("<nodes>\n"), to = s.rfind("  </nodes>");
  // kNodes calls this while it is being initialised, so a throw here ends the process before a
  // test can report it.
  if (from == std::string::npos || to == std::string::npos) throw std::runtime_error(scene + " has no nodes");
  // 8 is the length of the opening tag with its newline. With the tag at 100 and the closing tag
  // at 250, the piece starts at 108 and is 142 long.
  return s.substr(from + 8, to - from - 8);
}

// The objects that read the saved game and the script values at their creation come
// after the set-up object (the objects of included scenes come before it).
const std::string kNodes =
    tb::managerAndStandIns({"00_game_interface", "00_hint", "00_movies", "fx_req"}) + nodesOf("fx_effects_saved.scene");

// The tests share one running game, so log lines, heard notifies and object states carry over from
// one test to the next. A test that changes something others rely on puts it back, and repeatable
// answers are counted against a number taken beforehand.
class EffectScripts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Google Test runs the suite's set-up again when tests are repeated in one process; the
    // pointer then is already set and the game is not started twice.
    if (s_dir) return;
    s_dir = &kt::programDir("effects");
    // The saved switch value and script values 5 and 6 must be in place before the scene is
    // created, because the objects read them at creation.
    Runner::start(s_dir->path(),
                  {{"opt.game_state", "0"},
                   {"var.cur_loc", "1"},
                   {"var.game_progress", "5"},
                   {"var.fx_switch_saved@on_off", "1"},
                   {"sv.5", "2"},
                   {"sv.6", "3"}},
                  kNodes, {"01_rooms.scene", "fx_effects.scene"});
    // Long enough for every glow near the camera to have faded in.
    Runner::frames(60);
  }

  // This reads the first emitter's enabled flag. Particles already in the air do not count, so it
  // turns false in the frame the emitter stops.
  static bool emitting(const std::string& system) {
    return g_app.sceneMgr->getParticleSystem(system)->getEmitter(0)->getEnabled();
  }
  // The glow's state as it is now; throws without the glow.
  static readout::GlowState glow(const std::string& name) {
    const auto g = readout::glowState(name);
    if (!g) throw std::runtime_error("no glow on " + name);
    return *g;
  }
  // The state is read afresh on each call, so this can serve as a condition while frames run.
  static GlowStage stage(const std::string& name) { return glow(name).stage; }
  // This is the entity's own visibility flag; it says nothing about whether the camera has it in
  // view.
  static bool shown(const std::string& entity) { return g_app.sceneMgr->getEntity(entity)->getVisible(); }
  static bool setShown(const std::string& billboardSet) {
    return g_app.sceneMgr->getBillboardSet(billboardSet)->getVisible();
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* EffectScripts::s_dir = nullptr;

TEST_F(EffectScripts, LightSwitchSwitchesTheMaterialsBeforeTheGapAndAnswersItsSender) {
  // This copy of the log is taken before the first notify below, so the counts describe what the
  // switches did at creation.
  const std::string log = Runner::log();
  EXPECT_EQ(tb::occurrences(log, "LOAD_MAT fx/lm_00\n"), 1);
  // Without a closing newline the pattern matches any name that begins this way, which makes the
  // zero stricter.
  EXPECT_EQ(tb::occurrences(log, "LOAD_MAT fx/lm_02"), 0);
  EXPECT_GE(tb::occurrences(log, "NO_MAT\n"), 1);
  EXPECT_EQ(tb::occurrences(log, "ON_OFF fx_lm_on.png fx_lm_off.png\n"), 2);
  // A switch saved on is on from the start; one saved off keeps the scene's picture.
  EXPECT_EQ(Runner::unitTexture("fx/lm_01", 1), "fx_lm_on.png");
  EXPECT_EQ(Runner::unitTexture("fx/lm_00", 1), "fx_lm_start.png");

  struct Row {
    int notify;
    const char* texture;
    int onOff;
  };
  // On, off and on again: the last row leaves the switch on, which gives the unknown notify after
  // the loop a picture to leave alone.
  for (const Row& r : {Row{200, "fx_lm_on.png", 1}, Row{100, "fx_lm_off.png", 0}, Row{200, "fx_lm_on.png", 1}}) {
    // 200 is sent twice, so the answer is checked as one more than before and not as a total.
    const int answers = heard("fx_req", r.notify, "fx_switch");
    Runner::notify("fx_switch", r.notify, "fx_req");
    Runner::frames(2);
    EXPECT_EQ(Runner::unitTexture("fx/lm_00", 1), r.texture) << r.notify;
    EXPECT_EQ(Runner::unitTexture("fx/lm_00", 0), "00_white.png") << "the first unit stays";
    EXPECT_EQ(Runner::unitTexture("fx/lm_02", 1), "fx_lm_start.png") << "after the gap in the numbers";
    EXPECT_EQ(Runner::var("fx_switch@on_off"), r.onOff);
    EXPECT_EQ(heard("fx_req", r.notify, "fx_switch"), answers + 1) << r.notify;
  }
  // 150 is neither the on nor the off notify: the picture must stay as the last row left it, and
  // no answer may come.
  Runner::notify("fx_switch", 150, "fx_req");
  Runner::frames(2);
  EXPECT_EQ(Runner::unitTexture("fx/lm_00", 1), "fx_lm_on.png");
  EXPECT_EQ(heard("fx_req", 150), 0);
  EXPECT_EQ(heard("fx_req", 200, "fx_switch_saved"), 0) << "the switch at creation answers nobody";
}

TEST_F(EffectScripts, ParticlesStartFromTheirScriptValue) {
  // Script value 5 is 2, value 6 is 3; every rule compares with 3.
  struct Row {
    const char* system;
    // These two values appear only in the failure text; the scene and the saved script values hold
    // the ones that take effect.
    int scriptValue, playStop;
    bool on;
  };
  // In these rows a system emits exactly when "the value is 3" agrees with "play_stop is 1". Value
  // 2 with play_stop 0 agrees, as both are false, so it is on; value 3 with play_stop 0 does not.
  for (const Row& r : {Row{"fx_pt_rule_a_ps", 2, 0, true}, Row{"fx_pt_rule_b_ps", 3, 0, false},
                       Row{"fx_pt_rule_c_ps", 2, 1, false}, Row{"fx_pt_rule_d_ps", 3, 1, true}})
    EXPECT_EQ(emitting(r.system), r.on) << r.system << ": value " << r.scriptValue << ", play_stop " << r.playStop;
  EXPECT_FALSE(emitting("fx_pt_delay_ps")) << "off at creation";
}

TEST_F(EffectScripts, ParticlesDelayedStartWithAndWithoutALength) {
  Runner::notify("fx_pt_delay", 11, "fx_req");
  Runner::notify("fx_pt_burst", 11, "fx_req");
  Runner::frame();
  // The clock is read after the frame that follows the notifies, so the times below can be off by
  // about a frame; the tolerances allow for it.
  const int start = g_frame.gameClock;
  // -1 means not seen yet. An event that never happens keeps it and fails the time checks below.
  int burstOn = -1, burstOff = -1, delayOn = -1;
  bool burstBack = false, delayGone = false;
  // The loop runs well past the expected stop at 500 ms, so that an unwanted second start would be
  // caught.
  while (g_frame.gameClock - start < 2000) {
    Runner::frame();
    const int t = g_frame.gameClock - start;
    // The first emitting frame sets the start, the first silent frame after it sets the stop, and
    // emitting after the stop marks a restart. On at 200 and off at 500 means a length of 300 ms.
    if (emitting("fx_pt_burst_ps")) {
      if (burstOn < 0) burstOn = t;
      if (burstOff >= 0) burstBack = true;
    } else if (burstOn >= 0 && burstOff < 0) {
      burstOff = t;
    }
    if (emitting("fx_pt_delay_ps")) {
      if (delayOn < 0) delayOn = t;
    } else if (delayOn >= 0) {
      delayGone = true;
    }
  }
  EXPECT_NEAR(delayOn, 500, 40);
  EXPECT_FALSE(delayGone) << "no length: it stays on";
  EXPECT_NEAR(burstOn, 200, 40);
  EXPECT_NEAR(burstOff, 500, 60);
  EXPECT_FALSE(burstBack) << "the stop must not count as another start";
  // Both the start and the stop timer must be gone once the burst is over.
  EXPECT_EQ(Runner::object("fx_pt_burst")->timers.count(), 0);

  const int stops = tb::occurrences(Runner::log(), "Particle fx_pt_delay_ps stop\n");
  Runner::notify("fx_pt_delay", 0, "fx_req");
  Runner::frames(2);
  EXPECT_FALSE(emitting("fx_pt_delay_ps"));
  EXPECT_EQ(tb::occurrences(Runner::log(), "Particle fx_pt_delay_ps stop\n"), stops + 1);
  // 1 starts the system without the half second that 11 waits: two frames are enough.
  Runner::notify("fx_pt_delay", 1, "fx_req");
  Runner::frames(2);
  EXPECT_TRUE(emitting("fx_pt_delay_ps"));
  // Stopped again, as it was at creation.
  Runner::notify("fx_pt_delay", 0, "fx_req");
  Runner::frames(2);
}

TEST_F(EffectScripts, MissingSystemsAreReportedOnceAndLeaveTheScriptsIdle) {
  EXPECT_EQ(tb::occurrences(Runner::log(), "particle system [fx_no_such_system] not found"), 1);
  EXPECT_EQ(tb::occurrences(Runner::log(), "billboard set [fx_no_such_set] not found"), 1);
  // The reports made at creation end here; what follows must add no new ones.
  const size_t since = Runner::log().size();
  // Start, stop and delayed start each have to cope with the system that was not found.
  for (int v : {1, 0, 11}) Runner::notify("fx_pt_missing", v, "fx_req");
  Runner::frames(20);
  EXPECT_EQ(tb::occurrences(Runner::log().substr(since), "Exception: "), 0);
  EXPECT_EQ(tb::occurrences(Runner::log().substr(since), "not found"), 0);
  EXPECT_EQ(stage("fx_glow_missing"), GlowStage::kHidden);
}

TEST_F(EffectScripts, GlowFadesInAtItsShowSpeed) {
  struct Row {
    const char* name;
    const char* mat;
    float speed;
    int ms;
  };
  // The speed is weight per second, so a full fade takes 1000 / speed ms: 1000 / 3 is 333 and 1000
  // / 1.5 is 667.
  for (const Row& r :
       {Row{"fx_glow_near", "fx/glow_near", 3.0f, 333}, Row{"fx_glow_default", "fx/glow_default", 1.5f, 667}}) {
    const std::string name = r.name;
    EXPECT_FLOAT_EQ(glow(name).showSpeed, r.speed) << r.name;
    ASSERT_EQ(stage(name), GlowStage::kShown) << r.name << " shows once the camera rests near it";
    // Notify 100 drops the weight to zero without a fade, unlike moving out of range, which fades
    // at the hide speed.
    Runner::notify(r.name, 100);
    Runner::frames(2);
    EXPECT_EQ(glow(name).disabled, 1);
    EXPECT_FLOAT_EQ(glow(name).weight, 0.0f) << "off at once";
    Runner::frames(5);
    EXPECT_EQ(stage(name), GlowStage::kHidden) << "disabled: it does not come back by itself";
    EXPECT_FALSE(setShown(std::string(r.name) + "_bb"));
    EXPECT_FLOAT_EQ(Runner::unitGrey(r.mat), 0.0f);
    Runner::notify(r.name, 101);
    // Waiting for the fade to begin keeps the notify's delivery out of the time measured next.
    ASSERT_TRUE(Runner::framesUntil([&] { return stage(name) == GlowStage::kFadingIn; }, 5));
    const int ms = tb::msUntil([&] { return stage(name) == GlowStage::kShown; }, 100);
    EXPECT_NEAR(ms, r.ms, 30) << r.name;
    EXPECT_TRUE(setShown(std::string(r.name) + "_bb"));
    EXPECT_FLOAT_EQ(Runner::unitGrey(r.mat), 1.0f) << "no flash, full weight";
  }
}

TEST_F(EffectScripts, GlowScreenWeightFallsOffAtTheEdges) {
  struct Row {
    float x, y, w;
  };
  // The glow moved onto each point of the view is drawn at that point's weight; the lower
  // right corner last.
  const std::string name = "fx_glow_corner";
  // The glow must be fully faded in, or its fade weight would mix with the screen weight read from
  // the material.
  ASSERT_EQ(stage(name), GlowStage::kShown);
  // The straight edges fit a ramp over 0.05 of the view: 0.02 / 0.05 is 0.4 at the left and top,
  // and 0.03 / 0.05 is 0.6 at x 0.97. The lower right corner is dimmed further: 0.9, 0.9 lies
  // outside both strips and still gets 0.4.
  for (const Row& r : {Row{0.5f, 0.5f, 1.0f}, Row{0.5f, 0.02f, 0.4f}, Row{0.02f, 0.5f, 0.4f}, Row{1.1f, 0.5f, 0.0f},
                       Row{0.9f, 0.9f, 0.4f}, Row{0.97f, 0.5f, 0.6f}, Row{0.98f, 0.98f, 0.016f}}) {
    SCOPED_TRACE(std::to_string(r.x) + "," + std::to_string(r.y));
    EXPECT_NEAR(readout::glowScreenWeight(r.x, r.y), r.w, 1e-4);
    // The point lies 300 units along the ray through that spot of the view. It is a world position
    // given to a node that takes its parent's space, so the parent must add no transform.
    const Ogre::Vector3 p = g_app.camera->getCameraToViewportRay(r.x, r.y).getPoint(300);
    Runner::object(name)->node->setPosition(p);
    Runner::frames(3);
    // The point at x 1.1 lies outside the view, so its projected position is not checked, only its
    // zero weight.
    if (r.x <= 1.0f) {
      float x = 0, y = 0;
      ASSERT_TRUE(ObjectServices::getObjScreenPos(Runner::handle(name), x, y));
      EXPECT_NEAR(x, r.x, 1e-3);
      EXPECT_NEAR(y, r.y, 1e-3);
    }
    EXPECT_NEAR(Runner::unitGrey("fx/glow_corner"), r.w, 1e-3);
  }
}

TEST_F(EffectScripts, GlowFadesOutWhenFarAndBackOnlyWhileTheCameraRests) {
  EXPECT_EQ(stage("fx_glow_far"), GlowStage::kHidden) << "too far from the start";
  EXPECT_FLOAT_EQ(Runner::unitGrey("fx/glow_far"), 0.0f);

  const std::string name = "fx_glow_default";
  ASSERT_EQ(stage(name), GlowStage::kShown);
  Ogre::SceneNode* node = Runner::object("fx_glow_default")->node;
  // This has to be a copy: Ogre returns a reference to the node's own position, which the next
  // line changes.
  const Ogre::Vector3 home = node->getPosition();
  node->setPosition(home + Ogre::Vector3(0, 3000, 0));
  const int ms = tb::msUntil([&] { return stage(name) == GlowStage::kHidden; }, 100);
  EXPECT_NEAR(ms, 1000, 40) << "hide speed 1";
  EXPECT_FALSE(setShown("fx_glow_default_bb"));

  // The flag is set before the node goes home, so no frame sees the glow near with the camera at
  // rest.
  OptionServices::setVarI("is_camera_moving", 1);
  node->setPosition(home);
  Runner::frames(10);
  EXPECT_EQ(stage(name), GlowStage::kHidden) << "nothing changes while the camera moves";
  OptionServices::setVarI("is_camera_moving", 0);
  Runner::frames(2);
  EXPECT_EQ(stage(name), GlowStage::kFadingIn);
  EXPECT_TRUE(setShown("fx_glow_default_bb"));
  // The fade is run to its end so that the glow is left shown, as other tests require of it.
  ASSERT_TRUE(Runner::framesUntil([&] { return stage(name) == GlowStage::kShown; }, 100));
}

TEST_F(EffectScripts, ParticleGlowEmitsOnlyWhileNear) {
  const std::string name = "fx_glow_sparks";
  EXPECT_EQ(stage(name), GlowStage::kShown);
  EXPECT_TRUE(emitting("fx_glow_sparks_ps"));
  Ogre::SceneNode* node = Runner::object("fx_glow_sparks")->node;
  const Ogre::Vector3 home = node->getPosition();
  node->setPosition(home + Ogre::Vector3(0, 3000, 0));
  // The emitter stops within two frames, while the stage takes longer to reach hidden.
  Runner::frames(2);
  EXPECT_FALSE(emitting("fx_glow_sparks_ps"));
  ASSERT_TRUE(Runner::framesUntil([&] { return stage(name) == GlowStage::kHidden; }, 100));
  node->setPosition(home);
  Runner::frames(2);
  EXPECT_TRUE(emitting("fx_glow_sparks_ps"));
  EXPECT_EQ(stage(name), GlowStage::kFadingIn);
  EXPECT_FLOAT_EQ(Runner::unitGrey("fx/glow_sparks"), 1.0f) << "a particle glow leaves its material alone";
}

TEST_F(EffectScripts, HiddenGlowWaitsForItsNotifyAndFlickersBetweenItsBounds) {
  const std::string name = "fx_glow_hidden";
  // The two logged numbers are the base and the range of the flicker: 0.5 and 0.5 + 0.2 = 0.7 are
  // the bounds checked below.
  EXPECT_EQ(tb::occurrences(Runner::log(), "\n................0.500000 0.200000"), 1);
  EXPECT_EQ(glow(name).disabled, 1);
  EXPECT_EQ(stage(name), GlowStage::kHidden);
  EXPECT_FALSE(setShown("fx_glow_hidden_bb"));
  Runner::notify("fx_glow_hidden", 101);
  ASSERT_TRUE(Runner::framesUntil([&] { return stage(name) == GlowStage::kShown; }, 100));
  EXPECT_TRUE(setShown("fx_glow_hidden_bb"));
  // Starting from the opposite ends lets the first sample replace both.
  float low = 1, high = 0;
  for (int i = 0; i < 100; ++i) {
    Runner::frame();
    const float c = Runner::unitGrey("fx/glow_hidden");
    low = std::min(low, c);
    high = std::max(high, c);
  }
  EXPECT_GE(low, 0.5f - 1e-4);
  EXPECT_LE(high, 0.7f + 1e-4);
  // A constant grey of 0.6 would pass both bounds, so the spread is checked too.
  EXPECT_GT(high - low, 0.02f) << "it flickers";
  Runner::notify("fx_glow_hidden", 0);
  ASSERT_TRUE(Runner::framesUntil([&] { return stage(name) == GlowStage::kHidden; }, 100));
  EXPECT_FALSE(setShown("fx_glow_hidden_bb"));
}

// The magic effect at frames of 17 ms, so that its 50 ms pictures come every 51 ms.
constexpr float kMagicFrame = 0.017f;

TEST_F(EffectScripts, MagicEffectPlaysItsStagesAndAnswers) {
  // 50 only places the effect: the three bones land on the character and the billboard 20 units
  // along z from it, with nothing shown yet.
  Runner::notify("00_super_effect", 50, "fx_req");
  Runner::frames(2);
  const Ogre::Vector3 mummy = Runner::object("06_mummy")->node->getPosition();
  for (int i = 1; i <= 3; ++i) {
    vec3 b{0, 0, 0};
    const std::string n = std::to_string(i);
    ObjectServices::getBonePosition(Runner::handle("00_super_effect_anim_obj_0" + n),
                                    ("00_anim_obj_bone_0" + n).c_str(), b);
    EXPECT_NEAR(Ogre::Vector3(b.x, b.y, b.z).distance(mummy), 0, 1e-3) << i;
  }
  EXPECT_NEAR(
      Runner::object("00_super_effect_billboard")->node->getPosition().distance(mummy + Ogre::Vector3(0, 0, 20)), 0,
      1e-3);
  EXPECT_FALSE(shown("00_super_effect_anim_obj_01"));

  struct Run {
    int notify;
    bool mummyBefore, mummyAfter;
  };
  // 111 shows the character and 112 hides it; the state before each run is set to the opposite so
  // that the change can be seen.
  for (const Run& r : {Run{111, false, true}, Run{112, true, false}}) {
    ObjectServices::setVisible(Runner::handle("06_mummy"), r.mummyBefore ? 1 : 0);
    // Both answers are summed so that the loop below ends on either one; which of them came is
    // checked after it.
    const int answers = heard("fx_req", 900) + heard("fx_req", 901);
    Runner::notify("00_super_effect", r.notify, "fx_req");
    Runner::frame(kMagicFrame);
    const int start = g_frame.gameClock;
    EXPECT_TRUE(shown("00_super_effect_anim_obj_01"));
    EXPECT_TRUE(shown("00_super_effect_anim_obj_03"));
    EXPECT_FALSE(setShown("00_super_effect_billboard"));
    EXPECT_FLOAT_EQ(Runner::unitGrey("pe/mummy"), 0.0f);
    int riseAt = -1, mummyAt = -1, fallAt = -1;
    std::vector<std::string> pictures;
    std::vector<int> pictureAt;
    std::string picture = Runner::unitTexture("00_super_effect", 0);
    float highest = 0;
    // A run adds up to about 1200 + 3333 + 561 + 1000 ms, some 6.1 s, so 9 s is reached only when
    // no answer comes.
    while (heard("fx_req", 900) + heard("fx_req", 901) == answers && g_frame.gameClock - start < 9000) {
      const float before = Runner::unitGrey("pe/mummy");
      Runner::frame(kMagicFrame);
      const int t = g_frame.gameClock - start;
      const float grey = Runner::unitGrey("pe/mummy");
      highest = std::max(highest, grey);
      if (riseAt < 0 && grey > 0) riseAt = t;
      if (fallAt < 0 && grey < before) fallAt = t;
      const std::string now = Runner::unitTexture("00_super_effect", 0);
      if (now != picture) {
        picture = now;
        pictures.push_back(now);
        pictureAt.push_back(t);
        // The billboard is visible for the first ten pictures and hidden once the eleventh is set.
        EXPECT_EQ(setShown("00_super_effect_billboard"), pictures.size() <= 10) << now;
      }
      if (mummyAt < 0 && shown("06_mummy") != r.mummyBefore) mummyAt = t;
    }
    Runner::frame(kMagicFrame);
    const int end = g_frame.gameClock - start;
    EXPECT_NEAR(riseAt, 1200, 40) << r.notify;
    // The checks below index up to the eleventh picture, so a shorter list has to end the test
    // here.
    ASSERT_EQ(pictures.size(), 11u) << r.notify;
    for (int i = 0; i <= 10; ++i)
      EXPECT_EQ(pictures[i], "00_magia_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".tga");
    // The start delay, the rise and one picture interval: a 50 ms timer checked every 17 ms runs
    // out at the third frame, 3 * 17 = 51.
    EXPECT_NEAR(pictureAt[0], 1200 + 3333 + 51, 80) << "the rise takes about 3.3 s";
    // Eleven pictures have ten intervals between them, 10 * 51 = 510 ms.
    EXPECT_NEAR(pictureAt[10] - pictureAt[0], 510, 20) << "eleven pictures in 0.55 s";
    // Both times are taken in the same pass of the loop, so they must match exactly.
    EXPECT_EQ(mummyAt, pictureAt[2]) << "the character changes with the third picture";
    EXPECT_EQ(shown("06_mummy"), r.mummyAfter);
    EXPECT_GT(highest, 1.0f);
    EXPECT_NEAR(fallAt, pictureAt[10] + 17, 20);
    EXPECT_NEAR(end - pictureAt[10], 1000, 80) << "the fall takes about a second";
    // 111 is answered with 900 and 112 with 901. The total of one holds only while no earlier test
    // has run the effect to its end.
    EXPECT_EQ(heard("fx_req", 900 + (r.notify - 111), ""), 1) << r.notify;
    EXPECT_FALSE(shown("00_super_effect_anim_obj_01"));
    EXPECT_FALSE(setShown("00_super_effect_billboard"));
    EXPECT_EQ(Runner::object("00_super_effect")->timers.count(), 0);
  }
  // The second run left the character hidden.
  ObjectServices::setVisible(Runner::handle("06_mummy"), 1);
}

TEST_F(EffectScripts, ANewMagicRunDuringTheFallStartsOverAndAnswersOnce) {
  const int shows = heard("fx_req", 900), hides = heard("fx_req", 901);
  Runner::notify("00_super_effect", 111, "fx_req");
  ASSERT_TRUE(Runner::framesUntil([] { return readout::magicFallTimer() > 0; }, 600)) << "the fall never started";
  // Ten frames are 170 ms, well inside the fall of about a second, so the new request meets a fall
  // still under way.
  Runner::frames(10, kMagicFrame);
  Runner::notify("00_super_effect", 112, "fx_req");
  Runner::frame(kMagicFrame);
  const int restart = g_frame.gameClock;
  EXPECT_EQ(Runner::object("00_super_effect")->timers.count(), 1) << "only the new delay";
  // Either answer ends the wait, so a late one from the interrupted run is caught by the checks
  // below.
  ASSERT_TRUE(Runner::framesUntil([&] { return heard("fx_req", 901) > hides || heard("fx_req", 900) > shows; }, 800));
  // The rest of the first fall would be over in less than a second; more than 5500 ms shows that
  // the delay, rise and pictures were played again.
  EXPECT_GT(g_frame.gameClock - restart, 5500) << "the new run ran to its end";
  // Another 510 ms give a second answer the time to show up before the counts are compared.
  Runner::frames(30, kMagicFrame);
  EXPECT_EQ(heard("fx_req", 900), shows);
  EXPECT_EQ(heard("fx_req", 901), hides + 1);
  ObjectServices::setVisible(Runner::handle("06_mummy"), 1);
}

}  // namespace

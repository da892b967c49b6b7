// The panel's hint on the game interface's fixture location: the charge and its times on
// the game clock, the press on the real button (xdotool in the game's X window), the two
// black screens with their notifies to the loader and the camera manager, the flight and
// its end by the clock or by a click, and the press that finds nothing to show. Real Ogre
// with the GL render system; the loader, the camera manager and the movie player are the
// test bed's echoes (the loader fades in half a second). The charge is filled over game
// time and emptied by the hints used; its rate after a count of hints used and in advanced
// mode is timed on the location made afresh from a save with those counts.
#include "GameRunner.h"
#include "PanelSlots.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "probes/Panel.h"
#include "probes/ReadOut.h"
#include "services/ObjectServices.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreMaterialManager.h>
#include <OgreOverlayElement.h>
#include <OgrePanelOverlayElement.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using tb::heard;

constexpr int kLoaderDelay = 500;
constexpr const char* kBar = "__MenuItem_23__GameInterfaceFx";

std::string extraNodes() { return tb::standIn("00_hint") + tb::echoNode("00_loader", kLoaderDelay); }

class HintFlight : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("hintflight");
    // A save that overfills the charge and counts hints below zero; story step 30 has a
    // rule: the exit "02_05_az_to01" in room 5.
    tb::startPanelOutsideStory(
        s_dir->path(), extraNodes(),
        {{"var.help_num", "3"}, {"var.00_ginterface_help_progress", "250"}, {"var.00_ginterface_help_num", "-10"}},
        {"hint_targets.scene"});
  }
  void SetUp() override {
    g_app.options.setVarI("game_progress", 30);
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return readout::panelActive() == 1 && state() == 0; }, 100));
    ASSERT_TRUE(tb::GameRunner::pointerTo(0.5f, 0.3f));
  }

  static readout::PanelMenuState menu(int m) { return readout::panelMenuState(m); }
  static int state() { return panel::pointer().hintState; }
  static float charge() { return panel::pointer().hintCharge; }
  static readout::PanelHint hint() { return readout::panelHint().value(); }
  // The charge brought to `level` (below 1) over game time, from empty: a full charge is
  // spent on a hint first. False when it does not get there.
  static bool chargeTo(float level) {
    if (charge() >= level) {
      g_app.options.setVarI("game_progress", 30);  // a rule with a target
      pressHintButton();
      waitIdle();
    }
    for (int i = 0; i < 1000 && charge() + 2 * hint().rate < level; ++i) tb::GameRunner::frame(1.0f);
    for (int i = 0; i < 10000 && charge() < level; ++i) tb::GameRunner::frame(0.01f);
    return charge() >= level && charge() < 1;
  }
  // The location made afresh from a save whose charge is empty, with `used` hints used and
  // advanced mode on or off, its first tick a millisecond long.
  static void afreshWithEmptyCharge(int used, int advanced) {
    const std::map<std::string, std::string> vars =
        panel::restoredOutsideStory({{"var.help_num", "3"},
                                     {"var.00_ginterface_help_progress", "0"},
                                     {"var.00_ginterface_help_num", std::to_string(used)},
                                     {"var.advanced", std::to_string(advanced)}});
    kt::writeFile(s_dir->file("afresh.scene"), tb::startScene(vars, extraNodes(), {"hint_targets.scene"}));
    const size_t mark = tb::GameRunner::log().size();
    requestSceneDelete();
    requestSceneLoad("afresh.scene");
    tb::GameRunner::setFrameSeconds(0.001f);
    // The new interface reads the saved charge, then ticks.
    const bool ticks = tb::GameRunner::framesUntil(
                           [&] { return at(mark, "HELP PROGRESS = 0 0.000000") != std::string::npos; }, 1000) &&
                       tb::GameRunner::framesUntil([] { return readout::panelTick().value().frameSeconds > 0; }, 1000);
    tb::GameRunner::setFrameSeconds(tb::kFrameSeconds);
    ASSERT_TRUE(ticks) << "the new interface ticks";
  }
  // The charge filled over game time; false when it does not fill.
  static bool chargeFully() {
    msToFullCharge();
    return charge() == 1;
  }
  static std::string since(size_t mark) { return tb::GameRunner::log().substr(mark); }
  // Where `part` stands in the log since `mark`, or npos.
  static size_t at(size_t mark, const std::string& part) { return since(mark).find(part); }

  // A click with the real pointer on the hint button.
  static void pressHintButton() {
    ASSERT_TRUE(tb::GameRunner::pointerTo(40.0f / 1024, 726.0f / 768));
    tb::GameRunner::frames(2);
    ASSERT_TRUE(tb::GameRunner::leftButton(true));
    ASSERT_TRUE(tb::GameRunner::leftButton(false));
  }
  // The game-clock milliseconds until the button is full: frames of a second while the
  // next one cannot fill it, then frames of 10 ms (the charge grows linearly with time).
  static int msToFullCharge() {
    const int start = g_frame.gameClock;
    for (int i = 0; i < 1000 && charge() + 2 * hint().rate < 1; ++i) tb::GameRunner::frame(1.0f);
    for (int i = 0; i < 1000 && charge() < 1; ++i) tb::GameRunner::frame(0.01f);
    return g_frame.gameClock - start;
  }
  static void waitIdle() {
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return state() == 0 && readout::panelActive() == 1; }, 1000));
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* HintFlight::s_dir = nullptr;

TEST_F(HintFlight, ASavedChargeAndCountOutsideTheirRangesAreBounded) {
  EXPECT_FLOAT_EQ(charge(), 1) << "2.5 charges read back as a full one";
  EXPECT_FLOAT_EQ(hint().rate, static_cast<float>(1.0 / 150)) << "a count below zero counts as none";
  EXPECT_NE(tb::GameRunner::log().find("HELP PROGRESS = 250 1.000000"), std::string::npos);
}

TEST_F(HintFlight, AFullPressFadesFliesSixSecondsAndComesBack) {
  ASSERT_TRUE(chargeFully());
  const int usedBefore = tb::GameRunner::var("00_ginterface_help_num");
  const size_t mark = tb::GameRunner::log().size();
  pressHintButton();
  const int pressedAt = hint().startTime;
  EXPECT_EQ(hint().endTime, pressedAt + 6000);
  EXPECT_EQ(heard("00_movies", 6001, "00_game_interface"), 1);
  EXPECT_NE(at(mark, "test_echo 00_loader: notify 777 from 00_game_interface"), std::string::npos);
  EXPECT_EQ(state(), 1);
  EXPECT_EQ(readout::panelActive(), 0);
  EXPECT_EQ(tb::GameRunner::var("00_ginterface_help_num"), std::max(0, usedBefore) + 1);
  EXPECT_GT(hint().glow, 0.9f);

  // The first black: the camera goes to the target's room, the panel and the pointer go.
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return state() == 2; }, 100));
  const size_t jump = at(mark, "test_echo 01_cam_move: notify 50501 from none");
  const size_t lock = at(mark, "test_echo 01_cam_move: notify 602 from 00_game_interface");
  const size_t go = at(mark, "test_echo 01_cam_move: notify 600 from none");
  ASSERT_NE(jump, std::string::npos);
  ASSERT_NE(lock, std::string::npos);
  ASSERT_NE(go, std::string::npos);
  EXPECT_LT(jump, lock);
  EXPECT_LT(lock, go);
  EXPECT_EQ(tb::GameRunner::var("help_num"), 2);
  for (int m : {0, 5, 1})
    EXPECT_TRUE(menu(m) == readout::PanelMenuState::kHiding || menu(m) == readout::PanelMenuState::kHidden) << m;
  EXPECT_EQ(g_app.input->pointerActive, 0);
  EXPECT_FLOAT_EQ(charge(), 0);
  EXPECT_FLOAT_EQ(tb::GameRunner::element(kBar)->getWidth(), 0) << "the bar is empty";
  EXPECT_TRUE(tb::GameRunner::overlayShown("HelpBkOverlay"));
  EXPECT_FALSE(tb::GameRunner::element("HelpIcon")->isVisible()) << "this rule names no item";
  EXPECT_EQ(hint().target, tb::GameRunner::handle("02_05_az_to01"));

  // The flight: the icon grows over the target, the charge stays empty, the clock ends it.
  tb::GameRunner::frames(100);
  EXPECT_EQ(state(), 2);
  EXPECT_FLOAT_EQ(charge(), 0);
  float x = 0, y = 0;
  const readout::PanelHint flying = hint();
  ASSERT_EQ(ObjectServices::getObjScreenPos(flying.target, x, y), 1);
  const float t = static_cast<float>(g_frame.gameClock - pressedAt) / 6000;
  EXPECT_NEAR(flying.iconSize[0], 0.125f * (0.8f + 0.3f * t), 1e-3f);
  EXPECT_NEAR(flying.iconPosition[0] + flying.iconSize[0] / 2, x, 1e-3f);
  EXPECT_NEAR(flying.iconPosition[1] + flying.iconSize[1] / 2, y, 1e-3f);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return state() == 3; }, 400));
  EXPECT_GT(g_frame.gameClock, pressedAt + 6000);
  EXPECT_LE(g_frame.gameClock, pressedAt + 6000 + 20) << "the flight lasts six seconds";
  const size_t ended = tb::GameRunner::log().size();

  // The second black: the camera returns, the panel comes back; the next fade-in ends it.
  ASSERT_TRUE(tb::GameRunner::framesUntil(
      [&] { return at(ended, "01_cam_move: notify 600 from none") != std::string::npos; }, 100));
  const size_t back = at(ended, "test_echo 01_cam_move: notify 5000 from none");
  const size_t unlock = at(ended, "test_echo 01_cam_move: notify 601 from 00_game_interface");
  ASSERT_NE(back, std::string::npos);
  ASSERT_NE(unlock, std::string::npos);
  EXPECT_LT(back, unlock);
  EXPECT_LT(unlock, at(ended, "test_echo 01_cam_move: notify 600 from none"));
  EXPECT_NE(at(ended, "HELPSTATE"), std::string::npos);
  EXPECT_FALSE(tb::GameRunner::overlayShown("HelpBkOverlay"));
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return state() == 0; }, 100));
  EXPECT_EQ(readout::panelActive(), 1);
  EXPECT_EQ(g_app.input->pointerActive, 1);
  for (int m : {0, 5})
    EXPECT_TRUE(menu(m) == readout::PanelMenuState::kShowing || menu(m) == readout::PanelMenuState::kShown) << m;

  // One hint used: the next charge takes 82.5 s from empty (the frame that ended the hint
  // may have charged it already: the rest of the charge takes the rest of the time).
  const float left = charge();
  EXPECT_LT(left, 0.001f);
  EXPECT_NEAR(msToFullCharge(), 82500 * (1 - left), 15);
}

TEST_F(HintFlight, TheItemsPictureGrowsOverTheTargetAndTheRevealedObjectIsShownOnlyMeanwhile) {
  // Step 22 with item 117: the director's zone in room 6, the item's picture, the director shown.
  g_app.options.setVarI("game_progress", 22);
  g_app.options.setVarI("item117", 1);
  const OBJECT_HANDLE director = tb::GameRunner::handle("09_director");
  ObjectServices::setVisible(director, 0);
  ASSERT_TRUE(chargeFully());
  const size_t mark = tb::GameRunner::log().size();
  pressHintButton();
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return state() == 2; }, 100));
  EXPECT_NE(at(mark, "test_echo 01_cam_move: notify 50601 from none"), std::string::npos);
  EXPECT_EQ(hint().target, tb::GameRunner::handle("01_06_az_director"));
  EXPECT_TRUE(tb::GameRunner::element("HelpIcon")->isVisible());
  Ogre::MaterialPtr icon = Ogre::MaterialManager::getSingleton().getByName("00_ginterface/item/help");
  EXPECT_EQ(icon->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureName(), "00_inv_117_01.tga");
  EXPECT_EQ(ObjectServices::isObjVisible(director), 1) << "shown for the flight";
  // Each tick of the flight: the picture fades in, the glow brightens after a fifth and
  // dims from the half, and in the last second the flash grows and shrinks once.
  Ogre::TextureUnitState* glow = Ogre::MaterialManager::getSingleton()
                                     .getByName("pe/help_magic")
                                     ->getTechnique(0)
                                     ->getPass(0)
                                     ->getTextureUnitState(0);
  Ogre::BillboardSet* flash = g_app.sceneMgr->getBillboardSet("00_help_bbord");
  int flashTicks = 0;
  const readout::PanelHint flight = hint();
  for (int i = 0; i < 400; ++i) {
    tb::GameRunner::frame();
    if (state() != 2) break;
    const int now = g_frame.gameClock;
    if (now >= flight.endTime) continue;  // the tick at the end time changes nothing
    const float t = static_cast<float>(now - flight.startTime) / 6000;
    const float g = t <= 0.2f ? 0 : t < 0.5f ? (t - 0.2f) / 0.3f : 2 * (1 - t);
    ASSERT_NEAR(tb::GameRunner::passAlpha("00_ginterface/item/help", 0), t, 1e-4f) << now - flight.startTime;
    ASSERT_NEAR(glow->getColourBlendMode().colourArg2.r, g, 1e-4f) << now - flight.startTime;
    if (now > flight.endTime - 1000) {
      const float k = static_cast<float>(now - flight.endTime + 1000) / 1000;
      ASSERT_NEAR(flash->getBillboard(0)->getOwnWidth(), 50 * 4 * k * (1 - k), 1e-3f) << now - flight.startTime;
      ++flashTicks;
    }
  }
  EXPECT_GE(flashTicks, 45) << "the flash runs through the last second";
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return state() == 3; }, 10));
  waitIdle();
  EXPECT_EQ(ObjectServices::isObjVisible(director), 0) << "hidden again, as it was";
  g_app.options.setVarI("item117", 0);
}

TEST_F(HintFlight, AClickEndsTheFlightAtOnce) {
  ASSERT_TRUE(chargeFully());
  pressHintButton();
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return state() == 2; }, 100));
  tb::GameRunner::frames(10);
  const size_t mark = tb::GameRunner::log().size();
  const int clickedAt = g_frame.gameClock;
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  EXPECT_EQ(state(), 2) << "the release ends it, not the press";
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(state(), 3);
  EXPECT_LT(g_frame.gameClock - clickedAt, 1000);
  EXPECT_NE(at(mark, "test_echo 00_loader: notify 777 from 00_game_interface"), std::string::npos);
  waitIdle();
}

TEST_F(HintFlight, APressBelowFullChargeOrWithNothingToShowSpendsNothing) {
  struct Case {
    const char* what;
    float charge;
    int progress;  // 2: no rule, and outside the story no thread needs help
    const char* logged;
  };
  const Case cases[] = {
      {"below full charge", 0.99f, 30, nullptr},
      {"nothing to show", 1.0f, 2, "HELP: nothing to show now; the charge is kept"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.charge < 1 ? chargeTo(c.charge) : chargeFully()) << c.what;
    const float charged = charge();
    g_app.options.setVarI("game_progress", c.progress);
    g_app.options.setVarI("help_num", 3);
    const int used = tb::GameRunner::var("00_ginterface_help_num");
    const int movies = heard("00_movies", 6001, "00_game_interface");
    const int fades = heard("00_loader", 777, "00_game_interface");
    const size_t mark = tb::GameRunner::log().size();
    pressHintButton();
    tb::GameRunner::frames(40);
    EXPECT_EQ(heard("00_movies", 6001, "00_game_interface"), movies) << c.what;
    EXPECT_EQ(heard("00_loader", 777, "00_game_interface"), fades) << c.what;
    EXPECT_EQ(at(mark, "01_cam_move: notify 5"), std::string::npos) << c.what;
    EXPECT_EQ(state(), 0) << c.what;
    EXPECT_EQ(readout::panelActive(), 1) << c.what;
    EXPECT_GE(charge(), charged) << c.what;
    EXPECT_EQ(tb::GameRunner::var("00_ginterface_help_num"), used) << c.what;
    EXPECT_EQ(tb::GameRunner::var("help_num"), 3) << c.what;
    if (c.logged) {
      EXPECT_NE(at(mark, c.logged), std::string::npos) << c.what;
    }
  }
}

TEST_F(HintFlight, TheChargeTakesLongerWithEveryHintUsedAndTwiceAsLongInAdvancedMode) {
  struct Case {
    int used, advanced;
    int ms;
  };
  const Case cases[] = {
      {0, 0, 75000}, {10, 0, 150000}, {11, 0, 150150}, {0, 1, 150000}, {10, 1, 300000},
  };
  for (const Case& c : cases) {
    afreshWithEmptyCharge(c.used, c.advanced);
    // The first tick charged a little: the rest of the charge takes the rest of the time.
    const float first = charge();
    ASSERT_LT(first, 0.001f);
    EXPECT_NEAR(msToFullCharge(), c.ms * (1 - first), 15) << c.used << " used, advanced " << c.advanced;
  }
  g_app.options.setVarI("advanced", 0);
  // Full: the bar shows its whole texture window and the light comes on.
  tb::GameRunner::frames(60);
  auto* bar = dynamic_cast<Ogre::PanelOverlayElement*>(tb::GameRunner::element(kBar));
  ASSERT_NE(bar, nullptr);
  EXPECT_NEAR(bar->getWidth(), 0.05f, 1e-5f);
  Ogre::Real u1, v1, u2, v2;
  bar->getUV(u1, v1, u2, v2);
  EXPECT_FLOAT_EQ(u2, 1.59375f);
  EXPECT_FLOAT_EQ(hint().light, 1);
}

}  // namespace

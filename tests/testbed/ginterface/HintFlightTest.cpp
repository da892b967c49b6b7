// The panel's hint on the game interface's fixture location: the charge and its times on
// the game clock, the press on the real button (xdotool in the game's X window), the two
// black screens with their notifies to the loader and the camera manager, the flight and
// its end by the clock or by a click, and the press that finds nothing to show. Real Ogre
// with the GL render system; the loader, the camera manager and the movie player are the
// test bed's echoes (the loader fades in half a second).
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "sc-hdr/00_ginterface.h"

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

class HintFlight : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("hintflight");
    // A save that overfills the charge and counts hints below zero; story step 30 has a
    // rule: the exit "02_05_az_to01" in room 5.
    tb::startPanelOutsideStory(
        s_dir->path(), tb::standIn("00_hint") + tb::echoNode("00_loader", kLoaderDelay),
        {{"var.00_ginterface_help_progress", "250"}, {"var.00_ginterface_help_num", "-10"}, {"var.help_num", "3"}},
        {"hint_targets.scene"});
  }
  void SetUp() override {
    g_app.options.setVarI("game_progress", 30);
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return gi().panelActive == 1 && gi().helpState == 0; }, 100));
    ASSERT_TRUE(tb::GameRunner::pointerTo(0.5f, 0.3f));
  }

  static Script_00_ginterface& gi() { return tb::GameRunner::gameInterface(); }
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
    for (int i = 0; i < 1000 && gi().helpCharge + 2 * gi().helpRate < 1; ++i) tb::GameRunner::frame(1.0f);
    for (int i = 0; i < 1000 && gi().helpCharge < 1; ++i) tb::GameRunner::frame(0.01f);
    return g_frame.gameClock - start;
  }
  static void waitIdle() {
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return gi().helpState == 0 && gi().panelActive == 1; }, 1000));
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* HintFlight::s_dir = nullptr;

TEST_F(HintFlight, ASavedChargeAndCountOutsideTheirRangesAreBounded) {
  Script_00_ginterface& s = gi();
  EXPECT_FLOAT_EQ(s.helpCharge, 1) << "2.5 charges read back as a full one";
  EXPECT_FLOAT_EQ(s.helpRate, static_cast<float>(1.0 / 150)) << "a count below zero counts as none";
  EXPECT_NE(tb::GameRunner::log().find("HELP PROGRESS = 250 1.000000"), std::string::npos);
}

TEST_F(HintFlight, AFullPressFadesFliesSixSecondsAndComesBack) {
  Script_00_ginterface& s = gi();
  s.helpCharge = 1;
  const int usedBefore = tb::GameRunner::var("00_ginterface_help_num");
  const size_t mark = tb::GameRunner::log().size();
  pressHintButton();
  const int pressedAt = s.helpStartTime;
  EXPECT_EQ(s.helpEndTime, pressedAt + 6000);
  EXPECT_EQ(heard("00_movies", 6001, "00_game_interface"), 1);
  EXPECT_NE(at(mark, "test_echo 00_loader: notify 777 from 00_game_interface"), std::string::npos);
  EXPECT_EQ(s.helpState, 1);
  EXPECT_EQ(s.panelActive, 0);
  EXPECT_EQ(tb::GameRunner::var("00_ginterface_help_num"), std::max(0, usedBefore) + 1);
  EXPECT_GT(s.newLocGlow, 0.9f);

  // The first black: the camera goes to the target's room, the panel and the pointer go.
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.helpState == 2; }, 100));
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
    EXPECT_TRUE(s.menus[m].state == PANEL_MENU_HIDING || s.menus[m].state == PANEL_MENU_HIDDEN) << m;
  EXPECT_EQ(g_app.input->pointerActive, 0);
  EXPECT_FLOAT_EQ(s.helpCharge, 0);
  EXPECT_FLOAT_EQ(tb::GameRunner::element(kBar)->getWidth(), 0) << "the bar is empty";
  EXPECT_TRUE(tb::GameRunner::overlayShown("HelpBkOverlay"));
  EXPECT_FALSE(tb::GameRunner::element("HelpIcon")->isVisible()) << "this rule names no item";
  EXPECT_EQ(s.helpTarget, tb::GameRunner::handle("02_05_az_to01"));

  // The flight: the icon grows over the target, the charge stays empty, the clock ends it.
  tb::GameRunner::frames(100);
  EXPECT_EQ(s.helpState, 2);
  EXPECT_FLOAT_EQ(s.helpCharge, 0);
  float x = 0, y = 0;
  ASSERT_EQ(ObjectServices::getObjScreenPos(s.helpTarget, x, y), 1);
  const float t = static_cast<float>(g_frame.gameClock - pressedAt) / 6000;
  EXPECT_NEAR(s.helpIcon.size.x, 0.125f * (0.8f + 0.3f * t), 1e-3f);
  EXPECT_NEAR(s.helpIcon.position.x + s.helpIcon.size.x / 2, x, 1e-3f);
  EXPECT_NEAR(s.helpIcon.position.y + s.helpIcon.size.y / 2, y, 1e-3f);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.helpState == 3; }, 400));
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
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.helpState == 0; }, 100));
  EXPECT_EQ(s.panelActive, 1);
  EXPECT_EQ(g_app.input->pointerActive, 1);
  for (int m : {0, 5}) EXPECT_TRUE(s.menus[m].state == PANEL_MENU_SHOWING || s.menus[m].state == PANEL_MENU_SHOWN) << m;

  // One hint used: the next charge takes 82.5 s (timed from empty; the frame that ended
  // the hint may have charged it already).
  EXPECT_LT(s.helpCharge, 0.001f);
  s.helpCharge = 0;
  EXPECT_NEAR(msToFullCharge(), 82500, 15);
}

TEST_F(HintFlight, TheItemsPictureGrowsOverTheTargetAndTheRevealedObjectIsShownOnlyMeanwhile) {
  Script_00_ginterface& s = gi();
  // Step 22 with item 117: the director's zone in room 6, the item's picture, the director shown.
  g_app.options.setVarI("game_progress", 22);
  g_app.options.setVarI("item117", 1);
  const OBJECT_HANDLE director = tb::GameRunner::handle("09_director");
  ObjectServices::setVisible(director, 0);
  s.helpCharge = 1;
  const size_t mark = tb::GameRunner::log().size();
  pressHintButton();
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.helpState == 2; }, 100));
  EXPECT_NE(at(mark, "test_echo 01_cam_move: notify 50601 from none"), std::string::npos);
  EXPECT_EQ(s.helpTarget, tb::GameRunner::handle("01_06_az_director"));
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
  for (int i = 0; i < 400; ++i) {
    tb::GameRunner::frame();
    if (s.helpState != 2) break;
    const int now = g_frame.gameClock;
    if (now >= s.helpEndTime) continue;  // the tick at the end time changes nothing
    const float t = static_cast<float>(now - s.helpStartTime) / 6000;
    const float g = t <= 0.2f ? 0 : t < 0.5f ? (t - 0.2f) / 0.3f : 2 * (1 - t);
    ASSERT_NEAR(tb::GameRunner::passAlpha("00_ginterface/item/help", 0), t, 1e-4f) << now - s.helpStartTime;
    ASSERT_NEAR(glow->getColourBlendMode().colourArg2.r, g, 1e-4f) << now - s.helpStartTime;
    if (now > s.helpEndTime - 1000) {
      const float k = static_cast<float>(now - s.helpEndTime + 1000) / 1000;
      ASSERT_NEAR(flash->getBillboard(0)->getOwnWidth(), 50 * 4 * k * (1 - k), 1e-3f) << now - s.helpStartTime;
      ++flashTicks;
    }
  }
  EXPECT_GE(flashTicks, 45) << "the flash runs through the last second";
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.helpState == 3; }, 10));
  waitIdle();
  EXPECT_EQ(ObjectServices::isObjVisible(director), 0) << "hidden again, as it was";
  g_app.options.setVarI("item117", 0);
}

TEST_F(HintFlight, AClickEndsTheFlightAtOnce) {
  Script_00_ginterface& s = gi();
  s.helpCharge = 1;
  pressHintButton();
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.helpState == 2; }, 100));
  tb::GameRunner::frames(10);
  const size_t mark = tb::GameRunner::log().size();
  const int clickedAt = g_frame.gameClock;
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  EXPECT_EQ(s.helpState, 2) << "the release ends it, not the press";
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(s.helpState, 3);
  EXPECT_LT(g_frame.gameClock - clickedAt, 1000);
  EXPECT_NE(at(mark, "test_echo 00_loader: notify 777 from 00_game_interface"), std::string::npos);
  waitIdle();
}

TEST_F(HintFlight, APressBelowFullChargeOrWithNothingToShowSpendsNothing) {
  Script_00_ginterface& s = gi();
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
    g_app.options.setVarI("game_progress", c.progress);
    g_app.options.setVarI("help_num", 3);
    const int used = tb::GameRunner::var("00_ginterface_help_num");
    const int movies = heard("00_movies", 6001, "00_game_interface");
    const int fades = heard("00_loader", 777, "00_game_interface");
    const size_t mark = tb::GameRunner::log().size();
    s.helpCharge = c.charge;
    pressHintButton();
    tb::GameRunner::frames(40);
    EXPECT_EQ(heard("00_movies", 6001, "00_game_interface"), movies) << c.what;
    EXPECT_EQ(heard("00_loader", 777, "00_game_interface"), fades) << c.what;
    EXPECT_EQ(at(mark, "01_cam_move: notify 5"), std::string::npos) << c.what;
    EXPECT_EQ(s.helpState, 0) << c.what;
    EXPECT_EQ(s.panelActive, 1) << c.what;
    EXPECT_GE(s.helpCharge, c.charge) << c.what;
    EXPECT_EQ(tb::GameRunner::var("00_ginterface_help_num"), used) << c.what;
    EXPECT_EQ(tb::GameRunner::var("help_num"), 3) << c.what;
    if (c.logged) {
      EXPECT_NE(at(mark, c.logged), std::string::npos) << c.what;
    }
  }
}

TEST_F(HintFlight, TheChargeTakesLongerWithEveryHintUsedAndTwiceAsLongInAdvancedMode) {
  Script_00_ginterface& s = gi();
  struct Case {
    int used, advanced;
    int ms;
  };
  const Case cases[] = {
      {0, 0, 75000}, {10, 0, 150000}, {11, 0, 150150}, {0, 1, 150000}, {10, 1, 300000},
  };
  for (const Case& c : cases) {
    g_app.options.setVarI("00_ginterface_help_num", c.used);
    g_app.options.setVarI("advanced", c.advanced);
    s.helpUpdateRate();
    s.helpCharge = 0;
    EXPECT_NEAR(msToFullCharge(), c.ms, 15) << c.used << " used, advanced " << c.advanced;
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
  EXPECT_FLOAT_EQ(s.helpLight, 1);
}

}  // namespace

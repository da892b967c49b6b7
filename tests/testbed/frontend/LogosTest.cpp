// The logo sequence and the title card on the kit's fixture, timed on the game clock: the two
// still pictures, a click while one fades in, a held button, Esc during the 3D logo, the 3D logo
// with its flash up to the menu scene, and the title card's place, fade and answer. Real Ogre
// with the GL render system in a real X window; the pointer and the keys through the X server.
#include "GameRunner.h"
#include "SceneXml.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/GameObject.h"
#include "probes/ReadOut.h"
#include "sc-hdr/Notify.h"
#include "services/ObjectServices.h"

#include <OgreOverlayContainer.h>
#include <OgreOverlayElement.h>
#include <OgreTextAreaOverlayElement.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using Step = readout::LogoStep;
using tb::GameRunner;

const std::string kNodes = tb::standIn("title_asker") +
                           sx::nodeText("00_title", "00_title.sc", [](sx::Node& n) { n.params("size=2;pos_y=0.1"); });

std::optional<readout::LogoSequence> logo() { return readout::logoSequence(); }

Step state() { return logo() ? logo()->step : Step::kOther; }
float blackAlpha() { return GameRunner::passAlpha("logo/black", 0); }
bool visible(const char* name) { return ObjectServices::isObjVisible(GameRunner::handle(name)) == 1; }
// What the game logged since the test began.
size_t g_logFrom = 0;
std::string testLog() { return GameRunner::log().substr(g_logFrom); }
bool menuLoaded() { return !logo() && testLog().find("00_interface_start.scene") != std::string::npos; }

// A fresh run of the start scene: the logo sequence from its first picture.
void restart() {
  // A scene change that the last test left queued is carried out first: a load drops every
  // message queued behind it, ours too. The delete and the load take a frame each.
  GameRunner::frames(2);
  requestSceneDelete();
  requestSceneLoad("start.scene");
  ASSERT_TRUE(GameRunner::framesUntil([] { return !logo(); }, 50));
  ASSERT_TRUE(GameRunner::framesUntil([] { return state() == Step::kFadeIn; }, 100));
}

void click() {
  ASSERT_TRUE(GameRunner::leftButton(true));
  ASSERT_TRUE(GameRunner::leftButton(false));
}

class Logos : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("logos");
    GameRunner::start(s_dir->path(), {{"opt.game_state", "0"}}, kNodes,
                      {"00_logo_start.scene", "00_title_fixture.scene"});
    ASSERT_TRUE(GameRunner::pointerTo(0.5f, 0.5f));
  }
  void SetUp() override {
    g_logFrom = GameRunner::log().size();
    restart();
  }
  static kt::TempDir* s_dir;
};
kt::TempDir* Logos::s_dir = nullptr;

TEST_F(Logos, TwoPicturesTakeNineSecondsEachThenThe3DLogoRunsIntoTheMenu) {
  // Everything of the logo scene starts hidden, under the black sheet.
  EXPECT_FALSE(visible("00_solnara"));
  EXPECT_TRUE(GameRunner::overlayShown("LogoBlackOverlay"));
  EXPECT_NE(testLog().find("logo splash_01.jpg"), std::string::npos);

  // Faded in after two seconds, then held under a clear sheet.
  EXPECT_NEAR(tb::msUntil([] { return state() == Step::kHold; }), 2000, 40);
  EXPECT_NEAR(blackAlpha(), 0.f, 0.02f);
  const int first = 2000 + tb::msUntil([] { return logo()->picture == 2; }, 600);
  EXPECT_NEAR(first, 9000, 100);
  const int second = tb::msUntil([] { return logo()->phase == 1; }, 600);
  EXPECT_NEAR(second, 9000, 100);

  // The 3D logo comes out of black in two seconds; its animation's end starts the flash.
  ASSERT_TRUE(GameRunner::framesUntil([] { return state() == Step::kAnimating; }, 5));
  EXPECT_TRUE(visible("00_solnara"));
  EXPECT_TRUE(visible("00_dravik"));
  EXPECT_FALSE(visible("00_tb_logo"));
  const int flash = tb::msUntil([] { return state() == Step::kFadeIn; }, 300);
  EXPECT_NEAR(flash, 1200, 100);
  // White comes up in a twentieth of a second (three frames, overshooting its peak) and the
  // maker's logo replaces the figures.
  const int up = tb::msUntil([] { return logo()->phase == 2; }, 20);
  EXPECT_NEAR(up, 60, 40);
  EXPECT_TRUE(visible("00_tb_logo"));
  EXPECT_FALSE(visible("00_solnara"));
  EXPECT_FALSE(visible("00_dravik"));
  // The white goes off in what is left of a second, the logo is held five and fades to black in one.
  EXPECT_NEAR(up + tb::msUntil([] { return logo()->phase == 3; }, 100), 1000, 150);
  EXPECT_NEAR(GameRunner::passAlpha("logo/title", 0), 0.f, 0.01f);
  const int end = tb::msUntil(menuLoaded, 500);
  EXPECT_NEAR(end, 6000, 100);
  EXPECT_EQ(tb::occurrences(testLog(), "00_interface_start.scene"), 1);
  EXPECT_NE(testLog().find("logo splash_02.jpg"), std::string::npos);
  EXPECT_EQ(tb::problemsIn(testLog()), "");
}

TEST_F(Logos, AClickWhileAPictureFadesInFadesItOutFromThere) {
  ASSERT_TRUE(GameRunner::framesUntil([] { return logo()->fade >= 0.5f; }, 100));
  ASSERT_TRUE(GameRunner::leftButton(true));
  // Holding the button does nothing: the picture goes on fading in.
  const float pressed = logo()->fade;
  GameRunner::frames(10);
  EXPECT_EQ(state(), Step::kFadeIn);
  EXPECT_GT(logo()->fade, pressed);
  ASSERT_TRUE(GameRunner::leftButton(false));
  EXPECT_EQ(state(), Step::kFadeOut);
  const float released = logo()->fade;
  EXPECT_LT(released, 1.f);
  EXPECT_NEAR(blackAlpha(), 1.f - released, 0.02f);
  // Back to black from there at the same speed, then the next picture.
  const int out = tb::msUntil([] { return logo()->picture == 2; }, 300);
  EXPECT_NEAR(out, released / 0.5f * 1000, 60);
  ASSERT_TRUE(GameRunner::framesUntil([] { return state() == Step::kFadeIn; }, 5));
  EXPECT_NEAR(blackAlpha(), 1.f, 0.02f);
}

TEST_F(Logos, AClickWhileAPictureIsHeldSkipsTheRestOfIt) {
  ASSERT_TRUE(GameRunner::framesUntil([] { return state() == Step::kHold; }, 200));
  click();
  EXPECT_EQ(state(), Step::kFadeOut);
  EXPECT_NEAR(tb::msUntil([] { return logo()->picture == 2; }, 300), 2000, 60);
}

TEST_F(Logos, EscDuringThe3DLogoFadesToBlackAndLoadsTheMenuWithoutTheFlash) {
  click();
  ASSERT_TRUE(GameRunner::framesUntil([] { return logo()->picture == 2 && state() == Step::kFadeIn; }, 300));
  click();
  ASSERT_TRUE(GameRunner::framesUntil([] { return state() == Step::kAnimating; }, 300));
  ASSERT_TRUE(GameRunner::framesUntil([] { return logo()->fade >= 0.4f; }, 100));
  ASSERT_TRUE(kt::xdotool({"keydown", "Escape"}));
  ASSERT_TRUE(GameRunner::framesUntil([] { return g_app.input->keys[1] != 0; }, 200));
  EXPECT_EQ(state(), Step::kAnimating);
  ASSERT_TRUE(kt::xdotool({"keyup", "Escape"}));
  ASSERT_TRUE(GameRunner::framesUntil([] { return state() == Step::kFadeOut; }, 200));
  const float released = logo()->fade;
  EXPECT_NEAR(blackAlpha(), 1.f - released, 0.02f);
  // The animation's end comes while the black comes back and changes nothing.
  const int out = tb::msUntil(menuLoaded, 300);
  EXPECT_NEAR(out, released / 0.5f * 1000, 80);
  EXPECT_EQ(tb::occurrences(testLog(), "00_interface_start.scene"), 1);
}

TEST_F(Logos, WithoutTheFiguresAnimationTheLogoWaitsForAClick) {
  // The figure's animation is gone: nothing ends the 3D logo but the player.
  CGameObject* figure = GameRunner::object("00_solnara");
  ASSERT_NE(figure, nullptr);
  figure->entity = nullptr;
  click();
  ASSERT_TRUE(GameRunner::framesUntil([] { return logo()->picture == 2 && state() == Step::kFadeIn; }, 300));
  click();
  ASSERT_TRUE(GameRunner::framesUntil([] { return state() == Step::kAnimating; }, 300));
  GameRunner::frames(250);
  EXPECT_EQ(state(), Step::kAnimating);
  EXPECT_NEAR(blackAlpha(), 0.f, 0.01f);
  EXPECT_NE(testLog().find("has no animation [a]"), std::string::npos);
  click();
  EXPECT_NEAR(tb::msUntil(menuLoaded, 300), 2000, 80);
}

TEST_F(Logos, TheTitleCardIsPlacedBySizeFadesInAndAnswersItsRequester) {
  EXPECT_FLOAT_EQ(readout::titleSize(), 2.f);
  EXPECT_FLOAT_EQ(readout::titlePosY(), 0.1f);
  GameRunner::notify("00_title", notify::title::kShow, "title_asker");
  GameRunner::frame();
  Ogre::OverlayElement* picture = GameRunner::element("TitlePicture");
  ASSERT_NE(picture, nullptr);
  EXPECT_NEAR(picture->getLeft(), 0.f, 1e-5f);
  EXPECT_NEAR(picture->getLeft() + picture->getWidth(), 1.f, 1e-5f);
  EXPECT_NEAR(picture->getTop(), 0.1f, 1e-5f);
  EXPECT_NEAR(picture->getHeight(), 0.666f, 1e-5f);
  EXPECT_EQ(picture->getMaterialName(), "00_title");
  EXPECT_TRUE(GameRunner::overlayShown("TitleOverlay"));

  struct Line {
    const char* element;
    float y, charHeight, grey;
    const char* text;
    const char* material;
  };
  const Line lines[] = {{"TitleText1", 0.17f, 0.146f, 0.f, "A Tale of", "00_title/text1"},
                        {"TitleText2", 0.28f, 0.22f, 0.f, "Hidden Things", "00_title/text2"},
                        {"TitleText3", 0.48f, 0.14f, 1.f, "a fixture title", "00_title/text3"}};
  for (const Line& l : lines) {
    SCOPED_TRACE(l.element);
    auto* t = dynamic_cast<Ogre::TextAreaOverlayElement*>(GameRunner::element(l.element));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(static_cast<Ogre::OverlayElement*>(t->getParent()), picture);
    EXPECT_NEAR(t->getLeft(), 0.5f, 1e-5f);
    EXPECT_NEAR(t->getTop(), l.y, 1e-5f);
    EXPECT_NEAR(t->getCharHeight(), l.charHeight, 1e-5f);
    EXPECT_EQ(t->getCaption().asUTF8(), l.text);
    EXPECT_EQ(t->getColourTop(), Ogre::ColourValue(l.grey, l.grey, l.grey, 1.f));
    EXPECT_EQ(t->getColourBottom(), Ogre::ColourValue(l.grey, l.grey, l.grey, 1.f));
    EXPECT_EQ(t->getMaterialName(), l.material);
  }

  // Half shown after a second, fully after two; 200 two seconds later, once.
  EXPECT_NEAR(GameRunner::passAlpha("00_title", 0), 0.01f, 0.011f);
  const int half = tb::msUntil([] { return GameRunner::passAlpha("00_title", 0) >= 0.5f; }, 100);
  EXPECT_NEAR(half, 1000, 40);
  EXPECT_NEAR(GameRunner::passAlpha("00_title/text3", 0), GameRunner::passAlpha("00_title", 0), 1e-5f);
  const int answered = tb::msUntil([] { return tb::heard("title_asker", notify::title::kDone, "00_title") > 0; }, 300);
  EXPECT_NEAR(half + answered, 4000, 60);
  EXPECT_NEAR(GameRunner::passAlpha("00_title", 0), 1.f, 1e-5f);
  GameRunner::frames(50);
  EXPECT_EQ(tb::heard("title_asker", notify::title::kDone, "00_title"), 1);
  EXPECT_TRUE(GameRunner::overlayShown("TitleOverlay"));

  // 200 takes the card away.
  GameRunner::notify("00_title", notify::title::kDone);
  GameRunner::frame();
  EXPECT_EQ(GameRunner::element("TitlePicture"), nullptr);
  EXPECT_EQ(GameRunner::element("TitleText1"), nullptr);
  EXPECT_EQ(tb::problemsIn(testLog()), "");
}

}  // namespace

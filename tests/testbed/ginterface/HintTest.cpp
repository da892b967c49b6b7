// The hint box on the fixture location, in the test process at 50 frames a second of
// game clock: its overlay made from the templates, its place beside the real pointer
// (moved with xdotool) with the clamps at the screen's sides and bottom, the fades and
// their timers, and a text that the string table lacks. Real Ogre with the GL render
// system in a real X window.
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/GameObject.h"
#include "objects/Message.h"
#include "probes/ReadOut.h"

#include <OgreBorderPanelOverlayElement.h>
#include <OgreOverlay.h>
#include <OgreOverlayManager.h>
#include <OgreRenderWindow.h>
#include <OgreTextAreaOverlayElement.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>

namespace {

// One game runs for the whole suite, and the cases take turns with its single hint box. A case
// sends the hint script a number, steps frames until a readout of the script's state or an Ogre
// element meets a condition, and then compares opacity, place and timers. Every case must leave
// the box hidden with no timer running, which TearDown sees to. The case that destroys the script
// has to stay last, since the helpers need the script alive.
constexpr const char* kOverlay = "__GameInterface/Hint";
// Expected heights are worked out from these ids, so the first string must fill one row of the box
// and the second two.
constexpr int kOneLine = 501;
constexpr int kTwoLines = 502;

class Hint : public ::testing::Test {
 protected:
  // The guard keeps a repeated suite set-up in the same process from starting a second game.
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("hint");
    tb::GameRunner::start(s_dir->path(), {{"opt.game_state", "0"}, {"var.cur_loc", "1"}},
                          tb::scriptNode("00_hint", "00_hint.sc") + tb::standIn("00_game_interface"),
                          {"re_hint_texts.scene"});
    tb::GameRunner::frames(3);
  }
  // The last case destroys the script, and hideAndWait would then read the timers through a null
  // object.
  void TearDown() override {
    if (tb::GameRunner::object("00_hint")) hideAndWait();
  }

  // Returns a snapshot, so a waiting condition must call this again each time instead of keeping
  // one result.
  static readout::HintBox hint() {
    const std::optional<readout::HintBox> h = readout::hintBox();
    if (!h) throw std::runtime_error("no hint script");
    return *h;
  }
  static int timersOfHint() { return tb::GameRunner::object("00_hint")->timers.count(); }
  static Ogre::OverlayElement* border() { return tb::GameRunner::element("HintBorder"); }
  static Ogre::TextAreaOverlayElement* text() {
    return dynamic_cast<Ogre::TextAreaOverlayElement*>(tb::GameRunner::element("HintText"));
  }
  static bool boxShown() { return tb::GameRunner::overlayShown(kOverlay); }

  // The real pointer at these window fractions, once the game has seen it there.
  static void pointAt(float fx, float fy) {
    // Ogre writes the X window id through an untyped pointer, so the variable must have the width
    // of X's own window type, an unsigned long.
    unsigned long id = 0;
    g_app.window->getCustomAttribute("WINDOW", &id);
    const int w = static_cast<int>(g_app.window->getWidth()), h = static_cast<int>(g_app.window->getHeight());
    const int px = static_cast<int>(std::lround(fx * w)), py = static_cast<int>(std::lround(fy * h));
    ASSERT_TRUE(kt::xdotool({"mousemove", "--window", std::to_string(id), std::to_string(px), std::to_string(py)}));
    // The expected position comes from the rounded pixel, not from the requested fraction, which
    // is what lets the wait below compare floats exactly. In a window 1024 wide, 0.9 becomes pixel
    // 922 and so 0.900390625.
    const float x = static_cast<float>(px) / static_cast<float>(w), y = static_cast<float>(py) / static_cast<float>(h);
    ASSERT_TRUE(
        tb::GameRunner::framesUntil([&] { return g_app.input->cursorX == x && g_app.input->cursorY == y; }, 200))
        << "the game did not see the pointer move";
  }
  // Game-clock milliseconds until the condition holds.
  static int msUntil(const std::function<bool()>& pred, int maxFrames = 200) {
    const int start = g_frame.gameClock;
    // A fatal assertion cannot be used in a function that returns a value. On a timeout the
    // failure is recorded and the time spent so far is returned.
    EXPECT_TRUE(tb::GameRunner::framesUntil(pred, maxFrames));
    return g_frame.gameClock - start;
  }
  // Shows the text and waits until the box has placed it and is fully shown.
  static void showAndWait(int id) {
    tb::GameRunner::notify("00_hint", id);
    // Full opacity alone is not enough: when one text replaces another on a shown box, it may
    // still belong to the earlier text.
    ASSERT_TRUE(tb::GameRunner::framesUntil(
        [id] { return hint().textId == id && hint().showTimer == 0 && hint().alpha == 1.f; }, 100));
  }
  // The number 100 asks for hiding, where other numbers are text ids. Waiting for the timers as
  // well matters because a request to an already hidden box still starts a fade timer for a while.
  static void hideAndWait() {
    tb::GameRunner::notify("00_hint", 100);
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return !boxShown() && timersOfHint() == 0; }, 100));
  }
  // The border, the text's colours and the font follow the opacity.
  static void expectFadedTo(float a) {
    EXPECT_FLOAT_EQ(tb::GameRunner::passAlpha("interf/border_hint", 0), a);
    EXPECT_FLOAT_EQ(tb::GameRunner::passAlpha("interf/border_center_hint", 0), a);
    EXPECT_FLOAT_EQ(tb::GameRunner::passAlpha("Fonts/00_font_02", 0), a);
    EXPECT_EQ(text()->getColourTop(), Ogre::ColourValue(a, a, a, 1));
    // The bottom colour has half the blue of the top one: at opacity 0.5 it is 0.5, 0.5, 0.25. The
    // colour's own alpha stays 1 throughout.
    EXPECT_EQ(text()->getColourBottom(), Ogre::ColourValue(a, a, 0.5f * a, 1));
  }

  // Points at the directory object that kt::programDir returns by reference. It also marks the
  // game as started and is not deleted here.
  static kt::TempDir* s_dir;
};
kt::TempDir* Hint::s_dir = nullptr;

TEST_F(Hint, TheBoxIsMadeFromItsTemplatesAndStartsHidden) {
  Ogre::Overlay* ov = Ogre::OverlayManager::getSingleton().getByName(kOverlay);
  ASSERT_TRUE(ov);
  EXPECT_EQ(ov->getZOrder(), 310);
  EXPECT_FALSE(ov->isVisible());
  ASSERT_TRUE(border());
  EXPECT_EQ(border()->getTypeName(), "BorderPanel");
  EXPECT_EQ(static_cast<Ogre::BorderPanelOverlayElement*>(border())->getBorderMaterialName(), "interf/border_hint");
  ASSERT_TRUE(text());
  EXPECT_EQ(text()->getParent(), border());
  EXPECT_EQ(text()->getMaterial()->getName(), "Fonts/00_font_02");
  expectFadedTo(0);
}

TEST_F(Hint, TheBoxStandsBesideThePointerInsideTheScreen) {
  struct Case {
    float x, y;
    int textId;
    float left, top;  // top < 0: y + 0.02
    int lines;
  };
  // The box is 0.3 wide and keeps 0.03 free at each side, so its left edge stays between 0.03 and
  // 0.67. Low on the screen it goes above the pointer: for two lines at 0.85 the top is 0.85 -
  // (0.015625 + 4 * 0.03125) + 0.02 = 0.729375.
  const Case cases[] = {
      {0.9f, 0.5f, kOneLine, 0.67f, -1, 1},        {0.01f, 0.5f, kOneLine, 0.03f, -1, 1},
      {0.4f, 0.3f, kTwoLines, 0.4f, -1, 2},        {0.5f, 0.85f, kTwoLines, 0.5f, 0.729375f, 2},
      {0.5f, 0.95f, kOneLine, 0.5f, 0.860625f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pointer at " + std::to_string(c.x) + ", " + std::to_string(c.y));
    // Hiding first makes each case show the box anew at its place, not drag it over from the case
    // before.
    hideAndWait();
    pointAt(c.x, c.y);
    showAndWait(c.textId);
    const float tolerance = 1.5f / static_cast<float>(g_app.window->getHeight());
    // The clamped edges do not depend on the pointer and must match closely. The other places
    // inherit the rounding of the pointer to whole pixels.
    EXPECT_NEAR(border()->getLeft(), c.left, c.left == 0.67f || c.left == 0.03f ? 1e-6 : tolerance);
    EXPECT_NEAR(border()->getTop(), c.top < 0 ? c.y + 0.02f : c.top, tolerance);
    EXPECT_FLOAT_EQ(border()->getWidth(), 0.3f);
    // Two rows are added to the text's own: one line gives 0.09375, two give 0.125.
    EXPECT_FLOAT_EQ(border()->getHeight(), (c.lines + 2) * 0.03125f);
    EXPECT_FLOAT_EQ(text()->getHeight(), border()->getHeight());
    EXPECT_FLOAT_EQ(text()->getCharHeight(), 0.03125f);
    EXPECT_FLOAT_EQ(text()->getLeft(), 0.15f);
    EXPECT_FLOAT_EQ(text()->getTop(), 0.03125f + 0.002f);
  }
  // Exactly where the pointer stands, low on the screen the box goes above it.
  EXPECT_FLOAT_EQ(border()->getTop(), g_app.input->cursorY - (0.015625f + 3 * 0.03125f) + 0.02f);
  // While it is shown the box follows the pointer.
  pointAt(0.2f, 0.4f);
  // Compared with the cursor the game itself holds, so pixel rounding plays no part. No frame is
  // stepped after pointAt, so the box must have followed in the frame that saw the move.
  EXPECT_NEAR(border()->getLeft(), g_app.input->cursorX, 1e-6);
  EXPECT_NEAR(border()->getTop(), g_app.input->cursorY + 0.02f, 1e-6);
}

TEST_F(Hint, AFullFadeTakesAThirdOfASecondAndFadesEverything) {
  pointAt(0.3f, 0.3f);
  const int start = g_frame.gameClock;
  tb::GameRunner::notify("00_hint", kOneLine);
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return boxShown(); }, 10));
  // Five frames are 100 ms, about 0.3 of the opacity at three per second, well inside the fade.
  tb::GameRunner::frames(5);
  const float half = hint().alpha;
  EXPECT_GT(half, 0.f);
  EXPECT_LT(half, 1.f);
  expectFadedTo(half);
  msUntil([] { return hint().alpha == 1.f; });
  // The margin is two frames of 20 ms and a little more.
  EXPECT_NEAR(g_frame.gameClock - start, 333, 41);
  expectFadedTo(1);
  tb::GameRunner::frames(20);
  EXPECT_EQ(hint().alpha, 1.f) << "stays shown";
  EXPECT_EQ(timersOfHint(), 1) << "only the fade timer runs";
  tb::GameRunner::notify("00_hint", 100);
  const int out = msUntil([] { return !boxShown(); });
  EXPECT_NEAR(out, 333, 41);
  expectFadedTo(0);
  EXPECT_EQ(timersOfHint(), 0);
  EXPECT_EQ(hint().alphaTimer, 0);
}

TEST_F(Hint, HidingTwiceHidesOnce) {
  showAndWait(kOneLine);
  tb::GameRunner::notify("00_hint", 100);
  tb::GameRunner::notify("00_hint", 100);
  const int out = msUntil([] { return !boxShown(); });
  EXPECT_NEAR(out, 333, 41) << "the second request goes on with the same fade";
  // A hide request to a hidden box shows nothing and its fade timer goes away.
  tb::GameRunner::notify("00_hint", 100);
  // Checked at every frame, because a box that flashed up briefly would be missed by a single
  // check at the end.
  for (int i = 0; i < 5; ++i) {
    tb::GameRunner::frame();
    EXPECT_FALSE(boxShown());
    EXPECT_EQ(hint().alpha, 0.f);
  }
  EXPECT_EQ(timersOfHint(), 0);
}

TEST_F(Hint, ATextDuringTheFadeOutFadesBackInFromWhereItIs) {
  pointAt(0.3f, 0.3f);
  showAndWait(kOneLine);
  tb::GameRunner::notify("00_hint", 100);
  // A frame changes the opacity by about 0.06, so the fade is caught a little under 0.6, far from
  // either end.
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return hint().alpha < 0.6f; }, 30));
  const float from = hint().alpha;
  tb::GameRunner::notify("00_hint", kTwoLines);
  tb::GameRunner::frame();
  float lowest = hint().alpha;
  // The condition also records the lowest opacity on the way, which would expose a restart from 0.
  const int in = msUntil([&] {
    lowest = std::min(lowest, hint().alpha);
    return hint().alpha == 1.f;
  });
  EXPECT_GE(lowest, from - 0.061f) << "no fade from 0";
  // Only the missing part of the fade should take time: from 0.55 it is 0.45 / 3 s = 150 ms,
  // against 333 ms from 0.
  EXPECT_NEAR(in, (1.f - from) / 3.f * 1000.f, 61);
  EXPECT_TRUE(boxShown());
  EXPECT_FLOAT_EQ(border()->getHeight(), 4 * 0.03125f) << "the new text";
  EXPECT_EQ(timersOfHint(), 1) << "the fade timer runs on";
  // It follows the pointer.
  pointAt(0.6f, 0.2f);
  EXPECT_NEAR(border()->getLeft(), g_app.input->cursorX, 1e-6);
  tb::GameRunner::frames(10);
  EXPECT_EQ(hint().alpha, 1.f);
}

TEST_F(Hint, ATextTheTableLacksShowsTheMissingTextCaption) {
  // The script keeps the requested id even though the table has no such string, so the usual wait
  // works here too.
  showAndWait(987);
  EXPECT_EQ(std::string(text()->getCaption()), "string not found!");
  EXPECT_FLOAT_EQ(border()->getHeight(), 3 * 0.03125f);
  showAndWait(kOneLine);
  EXPECT_EQ(std::string(text()->getCaption()), "To the hall");
}

// Last: the hint's object goes as a scene change takes it.
TEST_F(Hint, AtItsEndTheBoxTakesItsElementsAndLeavesTheOverlay) {
  showAndWait(kOneLine);
  CMessage m;
  m.target = tb::GameRunner::object("00_hint");
  m.type = MSG_DESTROY;
  // The message is posted, not handled on the spot, so frames must run before the object is gone.
  postMessage(m);
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return !tb::GameRunner::object("00_hint"); }, 10));
  EXPECT_FALSE(tb::GameRunner::element("HintText"));
  EXPECT_FALSE(tb::GameRunner::element("HintBorder"));
  // The elements go with the script, but the overlay itself stays registered with Ogre.
  EXPECT_TRUE(Ogre::OverlayManager::getSingleton().getByName(kOverlay));
}

}  // namespace

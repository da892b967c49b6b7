// The status line on the fixture location, in the test process at 50 frames a second of
// game clock: a text started by a requester's notify, its fade, growth and bob on the real
// overlay, the answers to the requester and to the game interface (stand-ins that log what
// they hear), and the player's click through the X server. Real Ogre with the GL render
// system in a real X window.
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "objects/Timer.h"
#include "probes/ReadOut.h"
#include "services/OverlayServices.h"

#include <OgreTextAreaOverlayElement.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

using tb::heard;

constexpr const char* kScript = "00_minigame_interf";
// Text and rim share this material, so one alpha value shows the fade of both.
constexpr const char* kFont = "Fonts/00_font_03";

class StatusLine : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("statusline");
    tb::GameRunner::start(s_dir->path(), {{"opt.game_state", "0"}, {"var.cur_loc", "1"}},
                          tb::scriptNode("00_minigame_interf", "00_minigame_interf.sc") +
                              tb::standIn("00_game_interface") + tb::standIn("requester") + tb::standIn("other"),
                          {"00_minigame_interf.scene"});
    tb::GameRunner::frames(3);
  }
  void TearDown() override {
    // 100 stops a text still running, so the next case starts with nothing shown and no timer; the
    // frames let the message arrive.
    tb::GameRunner::notify(kScript, 100);
    tb::GameRunner::frames(2);
  }

  static readout::StatusLineState line() {
    const std::optional<readout::StatusLineState> l = readout::statusLine(kScript);
    // Throwing ends the case with a clear message instead of reading an empty optional.
    if (!l) throw std::runtime_error("no status line script");
    return *l;
  }
  static int timers() { return tb::GameRunner::object(kScript)->timers.count(); }
  static Ogre::TextAreaOverlayElement* text(const char* name = "MinigameText") {
    // Gives null when the element is not a text area, which the first case asserts against before
    // the others use the result.
    return dynamic_cast<Ogre::TextAreaOverlayElement*>(tb::GameRunner::element(name));
  }
  static bool textShown() { return text()->isVisible() && text("MinigameTextBack")->isVisible(); }
  static std::string stringText(int id) { return captions::toUtf8(g_app.strings.getString(id)); }
  // 103 is what the game interface hears when a text reaches its end, whether or not the sender
  // was already answered.
  static int doneHeard() { return heard("00_game_interface", 103); }

  static kt::TempDir* s_dir;
};
kt::TempDir* StatusLine::s_dir = nullptr;

TEST_F(StatusLine, StartsHiddenOnItsOwnFont) {
  ASSERT_TRUE(text());
  ASSERT_TRUE(text("MinigameTextBack"));
  EXPECT_FALSE(text()->isVisible());
  EXPECT_FALSE(text("MinigameTextBack")->isVisible());
  EXPECT_EQ(text()->getMaterial()->getName(), kFont);
  EXPECT_EQ(text("MinigameTextBack")->getMaterial()->getName(), kFont);
  EXPECT_FLOAT_EQ(tb::GameRunner::passAlpha(kFont, 0), 1.f);
  EXPECT_EQ(timers(), 0);
}

TEST_F(StatusLine, ATextRunsItsCourseAndAnswersItsSenderAtTheEnd) {
  const int answersBefore = heard("requester", 1012, kScript), doneBefore = doneHeard();
  tb::GameRunner::notify(kScript, 1012, "requester");
  tb::GameRunner::frame();
  EXPECT_TRUE(textShown());
  EXPECT_TRUE(tb::GameRunner::overlayShown("GameInterfaceOverlay"));
  // The value less 1000 is the string's number: 1012 shows string 12.
  EXPECT_EQ(text()->getCaption().asUTF8(), stringText(12));
  EXPECT_EQ(text("MinigameTextBack")->getCaption().asUTF8(), stringText(12));
  EXPECT_EQ(timers(), 1);
  // Fades in, grows and bobs; the rim stays 0.002 taller than the text.
  tb::GameRunner::frames(100);
  const float p = line().progress;
  // Progress grows by 0.15 a second, and 100 frames at 50 a second are 2 s, so about 0.3. The
  // tolerance covers the extra frame run before.
  EXPECT_NEAR(p, 0.15f * 2.f, 0.01f);
  // In the first half alpha is twice the progress, here about 0.6. At 0.3 the text is about 0.051
  // high and its rim 0.053.
  EXPECT_NEAR(tb::GameRunner::passAlpha(kFont, 0), 2 * p, 1e-4);
  EXPECT_NEAR(text()->getCharHeight(), 0.07f * p + 0.03f, 1e-5);
  EXPECT_NEAR(text("MinigameTextBack")->getCharHeight(), 0.07f * p + 0.032f, 1e-5);
  EXPECT_NEAR(text()->getTop(), 0.4f + 0.05f * std::sin(10.f * p), 1e-5);
  EXPECT_NEAR(text("MinigameTextBack")->getLeft(), 0.5f, 1e-6);
  tb::GameRunner::frames(150);
  // About 5 s in, progress is near 0.75, so alpha has come back down to about 0.5. The two halves
  // meet at 1 when progress is 0.5.
  EXPECT_NEAR(tb::GameRunner::passAlpha(kFont, 0), 2 * (1 - line().progress), 1e-4) << "fading out";
  EXPECT_EQ(heard("requester", 1012, kScript), answersBefore) << "not yet";
  const int ms = tb::msUntil([&] { return heard("requester", 1012, kScript) > answersBefore; }, 400);
  EXPECT_GT(ms, 0);
  tb::GameRunner::frame();
  EXPECT_EQ(heard("requester", 1012, kScript), answersBefore + 1);
  EXPECT_EQ(doneHeard(), doneBefore + 1);
  EXPECT_FALSE(textShown());
  // The material is shared and outlives the text, so its alpha must return to 1 rather than stay
  // faded out.
  EXPECT_FLOAT_EQ(tb::GameRunner::passAlpha(kFont, 0), 1.f);
  EXPECT_EQ(timers(), 0);
  EXPECT_EQ(line().timer, 0);
  // More frames after the end would bring out an answer sent twice.
  tb::GameRunner::frames(20);
  EXPECT_EQ(heard("requester", 1012, kScript), answersBefore + 1) << "once";
  EXPECT_EQ(doneHeard(), doneBefore + 1);
}

TEST_F(StatusLine, ItLastsAboutSixAndTwoThirdSeconds) {
  const int before = heard("requester", 1013, kScript);
  tb::GameRunner::notify(kScript, 1013, "requester");
  const int ms = tb::msUntil([&] { return heard("requester", 1013, kScript) > before; }, 500);
  // Progress runs from 0 to 1 at 0.15 a second: 1 / 0.15 = 6.667 s. The 60 ms allowed are three
  // frames of 20 ms.
  EXPECT_NEAR(ms, 6667, 60);
}

TEST_F(StatusLine, AClickAnswersAtOnceAndTheEndOnlyTellsTheGameInterface) {
  const int answersBefore = heard("requester", 1012, kScript), doneBefore = doneHeard();
  tb::GameRunner::notify(kScript, 1012, "requester");
  tb::GameRunner::frames(100);  // 2 s
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  // Checked before the button is released, so the press alone must send the answer.
  EXPECT_EQ(heard("requester", 1012, kScript), answersBefore + 1);
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_TRUE(textShown()) << "the text runs on";
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(heard("requester", 1012, kScript), answersBefore + 1) << "a second click sends nothing";
  // The sender has had its answer from the click, so when the text runs out only the game
  // interface's count may rise.
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return doneHeard() > doneBefore; }, 400));
  tb::GameRunner::frame();
  EXPECT_EQ(heard("requester", 1012, kScript), answersBefore + 1);
  EXPECT_EQ(doneHeard(), doneBefore + 1);
  EXPECT_FALSE(textShown());
}

TEST_F(StatusLine, StopHidesAtOnceAndTellsNobody) {
  const int answersBefore = heard("requester", 1012, kScript), doneBefore = doneHeard();
  tb::GameRunner::notify(kScript, 1012, "requester");
  tb::GameRunner::frames(60);
  ASSERT_TRUE(textShown());
  tb::GameRunner::notify(kScript, 100, "requester");
  tb::GameRunner::frame();
  EXPECT_FALSE(textShown());
  EXPECT_FLOAT_EQ(tb::GameRunner::passAlpha(kFont, 0), 1.f);
  EXPECT_EQ(timers(), 0);
  // 400 frames are 8 s, longer than a whole text of 6.67 s, so an end that the stop failed to
  // cancel would be heard here.
  tb::GameRunner::frames(400);
  EXPECT_EQ(heard("requester", 1012, kScript), answersBefore);
  EXPECT_EQ(doneHeard(), doneBefore);
  // Nor when the next text starts.
  tb::GameRunner::notify(kScript, 1013, "other");
  // A new text answers the sender of one it cuts short, so this checks that the stop left no
  // sender waiting to be answered.
  tb::GameRunner::frame();
  EXPECT_EQ(heard("requester", 1012, kScript), answersBefore);
}

TEST_F(StatusLine, NumbersBelowATextDoNothing) {
  // 999 is the highest value below the 1000 that text numbers are counted from, and 0 the plain
  // empty case.
  for (int value : {999, 0}) {
    SCOPED_TRACE(value);
    tb::GameRunner::notify(kScript, value, "requester");
    tb::GameRunner::frames(3);
    EXPECT_FALSE(textShown());
    EXPECT_EQ(timers(), 0);
    // An ignored value must not be stored as the last one either.
    EXPECT_EQ(line().lastParam == value, false);
  }
}

TEST_F(StatusLine, ASecondTextLeavesOneTimerAndAnswersTheFirstSender) {
  const int firstBefore = heard("requester", 1012, kScript), secondBefore = heard("other", 1013, kScript);
  const int doneBefore = doneHeard();
  tb::GameRunner::notify(kScript, 1012, "requester");
  tb::GameRunner::frames(50);
  tb::GameRunner::notify(kScript, 1013, "other");
  tb::GameRunner::frame();
  // The first text's timer must be gone; one left running beside the new one would make this 2.
  EXPECT_EQ(timers(), 1);
  EXPECT_EQ(text()->getCaption().asUTF8(), stringText(13));
  // One frame adds 0.003, while a text that went on from the first would already stand near 0.15
  // after its 50 frames.
  EXPECT_LT(line().progress, 0.01f) << "the animation starts again";
  tb::GameRunner::frame();
  EXPECT_EQ(heard("requester", 1012, kScript), firstBefore + 1) << "the earlier sender is not left waiting";
  const int ms = tb::msUntil([&] { return heard("other", 1013, kScript) > secondBefore; }, 500);
  // The second text runs its full length from its own start. The two frames already passed take 40
  // ms off the measured time, within the 60 allowed.
  EXPECT_NEAR(ms, 6667, 60);
  tb::GameRunner::frame();
  EXPECT_EQ(heard("requester", 1012, kScript), firstBefore + 1);
  // The text cut short answers its sender but does not report an end, so two texts give a single
  // 103.
  EXPECT_EQ(doneHeard(), doneBefore + 1) << "one end";
  EXPECT_EQ(timers(), 0);
}

}  // namespace

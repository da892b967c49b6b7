// The tutorial pop-up on the fixture location, in the test process at 50 frames a second
// of game clock: its context steps by room, progress and sender, the answers the game
// interface and a step's sender get, the follow-up steps and the countdown to step 8, the
// pop-up's place and arrow, and its OK button and check box clicked through the X server.
// Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "probes/Menus.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <OgreOverlayElement.h>
#include <OgreTextAreaOverlayElement.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

const std::string kNodes = tb::standIn("00_game_interface") + tb::standIn("01_cam_move") + tb::standIn("step_sender") +
                           tb::scriptNode("00_tutorial", "00_tutorial.sc");

const char* const kOnceVars[] = {"tutorial_0", "tutorial_1", "tutorial_2", "tutorial_3",
                                 "tutorial_4", "tutorial_6", "tutorial_8"};

class Tutorial : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("tutorial");
    // A profile restored in room 3 at progress 3, after step 3 and before the plate was taken.
    tb::GameRunner::start(s_dir->path(),
                          {{"opt.game_state", "0"},
                           {"var.tutorial_on", "1"},
                           {"var.cur_room", "3"},
                           {"var.game_progress", "3"},
                           {"var.tutorial_3", "1"}},
                          kNodes, {"00_tutorial_fixture.scene"});
    tb::GameRunner::frames(3);
    s_firstStep = popUp().shownStep;
  }
  void SetUp() override {
    // The pop-up closed, the button up, every step shown already, no countdown.
    ASSERT_TRUE(tb::GameRunner::leftButton(false));
    // A countdown to step 8 that a test left running runs out first (its step is hidden next).
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return !popUp().countdown; }, 1000));
    for (const char* v : kOnceVars) OptionServices::setVarI(v, 1);
    OptionServices::setVarI("tutorial_on", 1);
    send(100);
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return fade() == readout::MenuFade::kHidden; }, 100));
    tb::GameRunner::frame();  // the answer of the step just closed
    OptionServices::setVarI("item103", 0);
  }
  static readout::TutorialPopUp popUp() {
    const std::optional<readout::TutorialPopUp> p = readout::tutorialPopUp();
    if (!p) throw std::runtime_error("no tutorial");
    return *p;
  }
  static std::optional<readout::MenuFade> fade() { return readout::menuFade("00_tutorial", 0); }
  static readout::MenuItem item(int id) {
    const std::optional<readout::MenuItem> it = readout::menuItem("00_tutorial", 0, id);
    if (!it) throw std::runtime_error("no item " + std::to_string(id) + " in the pop-up");
    return *it;
  }
  // A notify to the tutorial, delivered in the next frame.
  static void send(int value, const std::string& sender = "") {
    tb::GameRunner::notify("00_tutorial", value, sender);
    // One frame to deliver it, one to deliver what the tutorial answers.
    tb::GameRunner::frames(2);
  }
  static void where(int room, int progress) {
    OptionServices::setVarI("cur_room", room);
    OptionServices::setVarI("game_progress", progress);
  }
  static int heard(const std::string& who, int value) {
    return kt::countOf(tb::GameRunner::log(),
                       "test_echo " + who + ": notify " + std::to_string(value) + " from 00_tutorial\n");
  }
  static void waitShown() {
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return fade() == readout::MenuFade::kShown; }, 100));
  }
  static readout::MenuBorder panel() {
    const std::optional<readout::MenuBorder> b = readout::menuBorder("00_tutorial", 0, 0);
    if (!b) throw std::runtime_error("no panel");
    return *b;
  }
  static void click(float x, float y) {
    ASSERT_TRUE(tb::GameRunner::pointerTo(x, y));
    ASSERT_TRUE(tb::GameRunner::leftButton(true));
    ASSERT_TRUE(tb::GameRunner::leftButton(false));
  }
  // The middle of a text item of the pop-up on the screen.
  static void clickText(int id) {
    const readout::MenuItem it = item(id);
    click(panel().x + it.x, panel().y + it.y + it.sy / 2);
  }

  static kt::TempDir* s_dir;
  static int s_firstStep;
};
kt::TempDir* Tutorial::s_dir = nullptr;
int Tutorial::s_firstStep = -2;

TEST_F(Tutorial, ARestoredProfileInRoom3AtProgress3ShowsStep4InTheFirstFrame) {
  EXPECT_EQ(s_firstStep, 4);
  EXPECT_EQ(tb::GameRunner::var("tutorial_4"), 1);
  EXPECT_EQ(popUp().plateObject, tb::GameRunner::handle("01_03_az_plate"));
  EXPECT_EQ(popUp().gameInterfaceObject, tb::GameRunner::handle("00_game_interface"));
  // The step's text is a static text in the pop-up's own colours.
  auto* text = static_cast<Ogre::TextAreaOverlayElement*>(tb::GameRunner::element("MainText"));
  const Ogre::ColourValue top = text->getColourTop(), bottom = text->getColourBottom();
  EXPECT_EQ(Ogre::Vector3(top.r, top.g, top.b), Ogre::Vector3(1, 1, 0.5f));
  EXPECT_EQ(Ogre::Vector3(bottom.r, bottom.g, bottom.b), Ogre::Vector3(1, 1, 1));
  EXPECT_EQ(tb::GameRunner::problems(), "");
}

TEST_F(Tutorial, ContextRequestsShowTheStepOfTheRoomAndProgressOnce) {
  struct Case {
    int room, progress;
    const char* sender;
    const char* onceVar;  // cleared before the request; null: none
    int item103;
    int tutorialOn;
    int step;           // -1: nothing shown
    const char* arrow;  // the arrow's material when shown
    bool answered;      // 152 back to the game interface
  };
  const Case cases[] = {
      {1, 0, "00_game_interface", "tutorial_0", 0, 1, 0, "TutorialArrow", true},
      {1, 0, "00_game_interface", nullptr, 0, 1, -1, nullptr, true},       // shown before
      {1, 0, "00_game_interface", "tutorial_0", 0, 0, -1, nullptr, true},  // tutorial off
      {2, 1, "01_cam_move", "tutorial_1", 0, 1, 1, "TutorialArrowMirrorV", false},
      {2, 2, "00_game_interface", "tutorial_2", 0, 1, 2, "TutorialArrowMirrorV", true},
      {2, 3, "01_cam_move", "tutorial_6", 0, 1, -1, nullptr, false},  // item 103 not yet taken
      {2, 3, "01_cam_move", "tutorial_6", 1, 1, 6, "TutorialArrowMirrorH", false},
      {3, 3, "01_cam_move", "tutorial_3", 0, 1, 3, "TutorialArrow", false},
      {5, 3, "01_cam_move", "tutorial_3", 0, 1, 3, "TutorialArrowMirrorH", false},
      {1, 0, "01_cam_move", "tutorial_0", 0, 1, -1, nullptr, false},       // wrong sender
      {2, 1, "00_game_interface", "tutorial_1", 0, 1, -1, nullptr, true},  // no row, still answered
      {4, 3, "step_sender", "tutorial_3", 0, 1, -1, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sender) + " room " + std::to_string(c.room) + " progress " + std::to_string(c.progress));
    SetUp();
    where(c.room, c.progress);
    if (c.onceVar) OptionServices::setVarI(c.onceVar, 0);
    OptionServices::setVarI("item103", c.item103);
    OptionServices::setVarI("tutorial_on", c.tutorialOn);
    const int answers = heard("00_game_interface", 152);
    send(152, c.sender);
    EXPECT_NE(tb::GameRunner::log().find("\nSHOWTUT " + std::to_string(c.room) + " " + std::to_string(c.progress)),
              std::string::npos);
    EXPECT_EQ(heard("00_game_interface", 152), answers + (c.answered ? 1 : 0));
    EXPECT_EQ(heard("01_cam_move", 152), 0);
    EXPECT_EQ(popUp().shownStep, c.step);
    if (c.step == -1) {
      EXPECT_EQ(fade(), readout::MenuFade::kHidden);
      // A row that matched takes its once-variable even when nothing is shown (tutorial off).
      if (c.onceVar && c.tutorialOn == 0) {
        EXPECT_EQ(tb::GameRunner::var(c.onceVar), 1);
      } else if (c.onceVar) {
        EXPECT_EQ(tb::GameRunner::var(c.onceVar), 0);
      }
      continue;
    }
    EXPECT_EQ(tb::GameRunner::var(c.onceVar), 1);
    EXPECT_EQ(fade(), readout::MenuFade::kFadingIn);
    EXPECT_EQ(tb::GameRunner::element("TutorialArrow")->getMaterialName(), c.arrow);
    EXPECT_EQ(tb::GameRunner::element("MainText")->getCaption().asUTF8().find('\n') == std::string::npos,
              c.step == 0 || c.step == 3);
    waitShown();
    // A second request in the same place shows nothing more.
    send(100);
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return fade() == readout::MenuFade::kHidden; }, 100));
    send(152, c.sender);
    EXPECT_EQ(fade(), readout::MenuFade::kHidden);
  }
}

TEST_F(Tutorial, ThePanelSitsAboveItsObjectAndBelowItWhenMirroredUpward) {
  struct Case {
    int step, room;
    const char* object;
    bool h, v;
  };
  const Case cases[] = {{0, 1, "01_01_az_to02", false, false},
                        {1, 2, "01_02_az_admin", false, true},
                        {3, 5, "01_05_az_ticketroom_02", true, false},
                        {4, 3, "01_03_az_plate", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    SetUp();
    where(c.room, 0);
    send(c.step + 1, "step_sender");
    waitShown();
    // The text's lines set the panel's height and the check box's place below the text.
    const int lines = 1 + kt::countOf(tb::GameRunner::element("MainText")->getCaption().asUTF8(), "\n");
    const float h = static_cast<float>(lines) * 0.03125f + 0.17f;
    EXPECT_NEAR(tb::GameRunner::element("MainBorder")->getHeight(), h, 1e-6f);
    const readout::MenuItem box = item(popUp().checkId);
    EXPECT_NEAR(box.y, static_cast<float>(lines) * 0.03125f + 0.1f, 1e-6f);
    EXPECT_NEAR(tb::GameRunner::element("TutorialCheckBox1")->getLeft(), 0.215f, 1e-6f);
    float x = 0, y = 0;
    ASSERT_EQ(ObjectServices::getObjScreenPos(tb::GameRunner::handle(c.object), x, y), 1);
    const float px = c.h ? x - 0.43f : x;
    const float py = c.v ? y - (h + 0.06f) + h + 0.1f : y - (h + 0.06f);
    EXPECT_NEAR(panel().x, px, 1e-4f);
    EXPECT_NEAR(panel().y, py, 1e-4f);
    EXPECT_NEAR(tb::GameRunner::element("MainBorder")->getLeft(), px, 1e-4f);
    const readout::MenuItem arrow = item(popUp().arrowId);
    EXPECT_NEAR(arrow.x, c.h ? 0.325f : -0.02f, 1e-6f);
    EXPECT_NEAR(arrow.y, c.v ? h - 0.065f - (h + 0.035f) : h - 0.065f, 1e-6f);
  }
}

TEST_F(Tutorial, ADirectStepIsAnsweredWithItsNumberAfterTheFadeOut) {
  const int answers = kt::countOf(tb::GameRunner::log(), "test_echo step_sender: notify");
  const int fives = heard("step_sender", 5);
  where(3, 0);
  send(5, "step_sender");
  EXPECT_EQ(popUp().shownStep, 4);
  EXPECT_EQ(tb::GameRunner::element("MainText")->getCaption().asUTF8().substr(0, 14), "Take the plate");
  waitShown();
  // OK, clicked: the pop-up fades out in about 0.7 s and only then is the sender answered.
  clickText(popUp().okId);
  EXPECT_EQ(fade(), readout::MenuFade::kFadingOut);
  EXPECT_EQ(heard("step_sender", 5), fives);
  const int start = g_frame.gameClock;
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return heard("step_sender", 5) == fives + 1; }, 100));
  EXPECT_NEAR(g_frame.gameClock - start, 714, 60);
  EXPECT_EQ(popUp().shownStep, -1);
  EXPECT_FALSE(tb::GameRunner::element("MainBorder")->isVisible());
  // One answer only; a later context step does not answer the old sender again.
  OptionServices::setVarI("tutorial_3", 0);
  where(3, 3);
  send(152, "01_cam_move");
  waitShown();
  send(100);
  tb::GameRunner::framesUntil([] { return fade() == readout::MenuFade::kHidden; }, 100);
  EXPECT_EQ(kt::countOf(tb::GameRunner::log(), "test_echo step_sender: notify"), answers + 1);
}

TEST_F(Tutorial, HidingWhileHiddenDoesNothing) {
  // Conditions in which the end of a fade-out would start the countdown to step 8.
  where(3, 3);
  OptionServices::setVarI("tutorial_8", 0);
  const std::string before = tb::GameRunner::log();
  send(100);
  tb::GameRunner::frames(60);
  EXPECT_FALSE(popUp().countdown);
  EXPECT_EQ(tb::GameRunner::var("tutorial_8"), 0);
  EXPECT_EQ(kt::countOf(tb::GameRunner::log(), "from 00_tutorial"), kt::countOf(before, "from 00_tutorial"));
}

TEST_F(Tutorial, TheTakeZoneSetsStep4AndTheCountdownShowsStep8FifteenSecondsLater) {
  where(3, 3);
  OptionServices::setVarI("tutorial_4", 0);
  OptionServices::setVarI("tutorial_8", 0);
  send(151, "01_03_az_plate");
  EXPECT_EQ(tb::GameRunner::var("tutorial_4"), 1);
  EXPECT_EQ(fade(), readout::MenuFade::kHidden);
  // The next request that matches no row starts the countdown.
  const int answers = heard("00_game_interface", 152);
  send(152, "00_game_interface");
  EXPECT_EQ(heard("00_game_interface", 152), answers + 1);
  EXPECT_TRUE(popUp().countdown);
  EXPECT_EQ(tb::GameRunner::var("tutorial_8"), 1);
  const int start = g_frame.gameClock;
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return popUp().shownStep == 8; }, 1000));
  EXPECT_NEAR(g_frame.gameClock - start, 15000, 40);
  EXPECT_EQ(tb::GameRunner::element("TutorialArrow")->getMaterialName(), "TutorialArrow");
  // 151 from another object hides the pop-up and leaves the variable alone.
  waitShown();
  OptionServices::setVarI("tutorial_4", 0);
  send(151, "step_sender");
  EXPECT_EQ(fade(), readout::MenuFade::kFadingOut);
  EXPECT_EQ(tb::GameRunner::var("tutorial_4"), 0);
}

TEST_F(Tutorial, UntickingTheBoxSwitchesTheTutorialOffAtOnce) {
  where(2, 0);
  send(2, "step_sender");
  waitShown();
  const readout::MenuItem box = item(popUp().checkId);
  ASSERT_EQ(box.checkState, 1);
  // Over the box's text the light surrounds the indicator left of it, with the box's margins.
  const float left = panel().x + box.x - box.sx / 2, top = panel().y + box.y;
  ASSERT_TRUE(tb::GameRunner::pointerTo(panel().x + box.x, top + box.sy / 2));
  Ogre::OverlayElement* light = tb::GameRunner::element("MenuLight2");
  EXPECT_TRUE(light->isVisible());
  EXPECT_NEAR(light->getLeft(), left - 0.015625f, 1e-5f);
  EXPECT_NEAR(light->getTop(), top + box.sy / 2 - 0.0416667f / 2 - 0.0208333f, 1e-5f);
  EXPECT_NEAR(light->getWidth(), 0.0625f, 1e-5f);
  EXPECT_NEAR(light->getHeight(), 0.0833334f, 1e-5f);
  clickText(popUp().checkId);
  EXPECT_EQ(item(popUp().checkId).checkState, 0);
  EXPECT_EQ(tb::GameRunner::var("tutorial_on"), 0);
  EXPECT_EQ(fade(), readout::MenuFade::kShown) << "the box does not close the pop-up";
  // Off: a named step is not shown and is answered at once.
  send(7, "step_sender");
  EXPECT_EQ(heard("step_sender", 7), 1);
  EXPECT_EQ(popUp().shownStep, 1);
  // Ticked again, it is on again.
  clickText(popUp().checkId);
  EXPECT_EQ(tb::GameRunner::var("tutorial_on"), 1);
}

}  // namespace

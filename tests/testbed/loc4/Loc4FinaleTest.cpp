// The finale of location 4 on the kit's fixture location, started in room 25 at story step 86:
// the dialog sequence with its cameras, the bride's poses and claps, the shadow and the scrolling
// credits, the ending (the bite, the walk-off, the transformed hero, the camera's path, the
// return to the menu) and the back button's skip. The game interface, the camera manager, the
// dialog player, the sound player and the menus are stand-ins that record what they hear; the
// test answers for the dialog player and the camera manager.
#include "GameRunner.h"
#include "LocStart.h"
#include "SceneAgain.h"
#include "ScenePersons.h"
#include "TestSupport.h"
#include "ZoneCases.h"
#include "probes/Loc45.h"

#include <OgreEntity.h>
#include <OgreOverlayElement.h>
#include <OgreTagPoint.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tb::zc;
using tb::scene::playing;
using tb::scene::points;

const char* const kStandIns[] = {"00_game_interface", "00_movies", "01_cam_move", "02_dialogs", "interface"};
const char* const kBase = "04_25_base";

readout::Finale finale() { return readout::finale(kBase).value(); }

class Loc4Finale : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("loc4_finale");
    std::string nodes;
    for (const char* n : kStandIns) nodes += tb::standIn(n);
    Runner::startOn("loc1", s_dir->path(), tb::locStartVars(4, 25, 86), nodes);
    Runner::frames(3);
    ASSERT_TRUE(tb::loaderFadeOver());
    Runner::frames(3);
  }
  // Each test plays the finale from its start: the location visited afresh after the first
  // test (the script as its creation leaves it), the persons shown.
  void SetUp() override {
    static bool played = false;
    if (played) {
      ASSERT_TRUE(tb::startSceneAgain(kBase, [] { return readout::finale(kBase).has_value(); }));
      Runner::frames(3);
    }
    played = true;
    ASSERT_EQ(finale().stage, 0);
    ASSERT_EQ(finale().finalState, 0);
    for (const char* n : {"02_bride", "06_rival", "04_dad"}) ObjectServices::setVisible(Runner::handle(n), 1);
    OptionServices::setVarI("cur_room", 25);
    OptionServices::setVarI("game_progress", 86);
  }
  static kt::TempDir* s_dir;
};
kt::TempDir* Loc4Finale::s_dir = nullptr;

// The bone of the bride's that the object's box hangs on, "" when it hangs on none.
std::string boneOf(const std::string& object) {
  Ogre::Entity* bride = Runner::object("02_bride")->entity;
  for (const auto& child : bride->getAttachedObjects()) {
    if (child->getName() != object) continue;
    auto* tag = dynamic_cast<Ogre::TagPoint*>(child->getParentNode());
    return tag && tag->getParent() ? tag->getParent()->getName() : "";
  }
  return "";
}

float topOf(const std::string& element) { return Runner::element(element)->getTop(); }

void tell(int value, const std::string& from) {
  Runner::notify(kBase, value, from);
  Runner::frames(2);
}

// Frames until the stand-in has heard `value` from the finale once more than `before`.
bool waitHeard(const std::string& who, int value, int before, int maxFrames) {
  return Runner::framesUntil([&] { return tb::heard(who, value, kBase) > before; }, maxFrames);
}

// One step of the sequence: the dialog the pause's end starts, the camera its end cuts to, the
// stage and the bride's place after that.
struct Step {
  int dialog, camera, stageAfter;
  float brideY;
};
const Step kSteps[] = {
    {4043, 52502, 5, 777.663f}, {4045, 52504, 8, 922.048f}, {4044, 52504, 11, 922.048f}, {4046, 52504, 14, 922.048f}};

// The start and the camera's answer: stage 2, the first pause.
void start() {
  tell(151, "00_game_interface");
  tell(82504, "01_cam_move");
  ASSERT_EQ(finale().stage, 2);
}

// Plays the sequence on until the dialog `until` has been asked for.
void playUntil(int until) {
  for (const Step& s : kSteps) {
    const int before = tb::heard("02_dialogs", s.dialog, kBase);
    ASSERT_TRUE(waitHeard("02_dialogs", s.dialog, before, 200)) << s.dialog;
    if (s.dialog == until) return;
    tell(s.dialog, "02_dialogs");
  }
  ASSERT_TRUE(waitHeard("02_dialogs", 4047, tb::heard("02_dialogs", 4047, kBase), 200));
}

TEST_F(Loc4Finale, TheSequencePlaysItsDialogsCamerasPosesAndCreditsThenEndsAtTheMenu) {
  size_t mark = Runner::log().size();
  tell(151, "00_game_interface");
  tell(151, "00_game_interface");
  EXPECT_EQ(heardFrom(mark, "01_cam_move", kBase), std::vector<int>{82504}) << "151 twice starts once";
  EXPECT_EQ(finale().stage, 1);
  EXPECT_EQ(Runner::var("game_progress"), 87);
  EXPECT_EQ(Runner::var("00_loader_slow_fader"), 1);
  EXPECT_FALSE(shown("01_guy1"));
  EXPECT_EQ(boneOf("04_25_hlop_02"), "02_bride_Bip01_L_Hand");
  EXPECT_EQ(boneOf("04_25_hlop_01"), "02_bride_Bip01_R_Hand");

  tell(82504, "01_cam_move");
  EXPECT_EQ(finale().stage, 2);
  EXPECT_EQ(Runner::var("00_loader_slow_fader"), 0);
  expectAt("02_bride", 501.282f, 922.048f, 0, -88.087f);
  expectAt("06_rival", 599.614f, 708.428f, 0, -180);
  expectAt("04_dad", 598.489f, 848.803f, 0, -180);
  EXPECT_EQ(points("02_bride"), (std::vector<std::string>{"hlop", "hlope"}));
  EXPECT_EQ(heardFrom(mark, "00_movies", kBase), std::vector<int>{4010});

  // Outside room 25 the pause stands still.
  OptionServices::setVarI("cur_room", 24);
  const float paused = finale().stageT;
  Runner::frames(200);
  EXPECT_EQ(finale().stage, 2);
  EXPECT_EQ(finale().stageT, paused);
  OptionServices::setVarI("cur_room", 25);

  // The first pause brings the shadow; its first dialog starts 2.5 s in.
  const int firstAt = tb::msUntil([] { return tb::heard("02_dialogs", 4043, kBase) > 0; }, 200);
  EXPECT_NEAR(firstAt, 2500 - paused * 2500, 3 * 20);
  EXPECT_EQ(finale().stage, 3);
  EXPECT_EQ(finale().creditsState, 1);
  EXPECT_TRUE(shown("04_25_shadow"));
  EXPECT_FALSE(Runner::overlayShown("TextLinesOverlayCredits"));

  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.dialog);
    mark = Runner::log().size();
    ASSERT_TRUE(waitHeard("02_dialogs", s.dialog, 0, 200));
    tell(s.dialog, "02_dialogs");
    EXPECT_EQ(heardFrom(mark, "01_cam_move", kBase), std::vector<int>{s.camera});
    EXPECT_EQ(finale().stage, s.stageAfter);
    EXPECT_NEAR(Runner::object("02_bride")->node->getPosition().y, s.brideY, 0.01f);
    EXPECT_EQ(points("02_bride"), (std::vector<std::string>{"hlop", "hlope"}));
    // The credits begin once the shadow is in: the block below the 40 lines at 2.1.
    if (s.dialog == 4043) {
      ASSERT_TRUE(Runner::framesUntil([] { return finale().creditsState == 2; }, 300));
      EXPECT_TRUE(Runner::overlayShown("TextLinesOverlayCredits"));
      EXPECT_TRUE(Runner::overlayShown("CreditsAddOverlay"));
      EXPECT_FLOAT_EQ(topOf("CreditsAddContainer"), 2.1f);
      EXPECT_FLOAT_EQ(topOf("LineCredits"), 1.0f);
      Runner::frames(50);
      EXPECT_NEAR(topOf("CreditsAddContainer"), 2.1f - 0.05f, 1e-4);
      EXPECT_NEAR(topOf("LineCredits"), 1.0f - 0.05f, 1e-4);
    }
  }
  ASSERT_TRUE(waitHeard("02_dialogs", 4047, 0, 200));
  mark = Runner::log().size();
  tell(4047, "02_dialogs");
  EXPECT_EQ(heardFrom(mark, "01_cam_move", "none"), std::vector<int>{82505});

  // 0.8 s later: the credits off and the bite set up.
  const int biteAt = tb::msUntil([] { return tb::heard("02_dialogs", 4053, kBase) > 0; }, 100);
  EXPECT_NEAR(biteAt, 800, 3 * 20);
  EXPECT_FALSE(Runner::overlayShown("TextLinesOverlayCredits"));
  EXPECT_FALSE(Runner::overlayShown("CreditsAddOverlay"));
  EXPECT_FALSE(shown("04_25_shadow"));
  EXPECT_FALSE(shown("02_bride"));
  EXPECT_FALSE(shown("06_rival"));
  EXPECT_TRUE(shown("01_guy1"));
  for (const char* n : {"04_dad", "01_guy1"}) {
    expectAt(n, 0, 0, 0, 0);
    EXPECT_EQ(points(n), (std::vector<std::string>{"static_e", "bite"})) << n;
    EXPECT_EQ(points(n, 1), std::vector<std::string>{"bite_rot"}) << n;
    EXPECT_EQ(playing(n), "static_e") << n;
  }

  // The bite's dialog ends: they bite and walk off, the last dialog 2 s later, gone at 2.75 s.
  mark = Runner::log().size();
  tell(4053, "02_dialogs");
  EXPECT_EQ(playing("04_dad"), "bite");
  EXPECT_EQ(heardFrom(mark, "00_movies", kBase), std::vector<int>{4009});
  EXPECT_NEAR(tb::msUntil([] { return tb::heard("02_dialogs", 4054, kBase) > 0; }, 200), 2000 - 40, 3 * 20);
  EXPECT_TRUE(shown("04_dad"));
  ASSERT_TRUE(Runner::framesUntil([] { return !shown("04_dad"); }, 60));
  EXPECT_FALSE(shown("01_guy1"));

  // The last dialog's end: the transformed hero, 7 s, then the camera's path, 16 s, the menu.
  mark = Runner::log().size();
  Runner::notify(kBase, 4054, "02_dialogs");
  const int menuAt = tb::msUntil([] { return tb::heard("interface", 101, kBase) > 0; }, 1300);
  EXPECT_NEAR(menuAt, 23000, 3 * 20);
  EXPECT_TRUE(shown("01_guy_quil"));
  EXPECT_EQ(heardFrom(mark, "01_cam_move", kBase), std::vector<int>{82506});
  EXPECT_EQ(points("01_guy_quil"), std::vector<std::string>{"static"});
  EXPECT_EQ(points("01_guy_quil", 1), std::vector<std::string>{"static_rot"});
  EXPECT_EQ(Runner::var("00_loader_slow_fader"), 1);
  EXPECT_EQ(finale().finalState, 3);
  // Every animation the scene asked for was there.
  EXPECT_EQ(Runner::problems().find("Can't find animation"), std::string::npos) << Runner::problems();
}

TEST_F(Loc4Finale, TheBackButtonDuringADialogEndsTheSequenceButNotTheBite) {
  const int bites = tb::heard("02_dialogs", 4053, kBase), lasts = tb::heard("02_dialogs", 4054, kBase);
  start();
  playUntil(4044);
  ASSERT_EQ(finale().stage, 9);
  size_t mark = Runner::log().size();
  tell(149, "");
  EXPECT_EQ(heardFrom(mark, "01_cam_move", "none"), std::vector<int>{82505});
  ASSERT_TRUE(waitHeard("02_dialogs", 4053, bites, 100));
  // The dialog's late answer and a second back button change nothing.
  mark = Runner::log().size();
  tell(4044, "02_dialogs");
  tell(149, "");
  Runner::frames(200);
  EXPECT_EQ(finale().stage, 9);
  EXPECT_TRUE(heardFrom(mark, "01_cam_move", kBase).empty());
  EXPECT_TRUE(heardFrom(mark, "01_cam_move", "none").empty());
  EXPECT_EQ(tb::heard("02_dialogs", 4053, kBase), bites + 1);
  // The bite and the last dialog are still handled.
  tell(4053, "02_dialogs");
  EXPECT_EQ(heardFrom(mark, "00_movies", kBase), std::vector<int>{4009});
  ASSERT_TRUE(waitHeard("02_dialogs", 4054, lasts, 200));
  tell(4054, "02_dialogs");
  EXPECT_EQ(finale().finalState, 1);
  EXPECT_TRUE(shown("01_guy_quil"));
}

TEST_F(Loc4Finale, TheBackButtonWhileTheShadowComesInKeepsTheCreditsAway) {
  const int before = tb::heard("02_dialogs", 4053, kBase);
  start();
  ASSERT_TRUE(Runner::framesUntil([] { return finale().creditsState == 1; }, 200));
  Runner::frames(50);
  const float level = finale().shadowLevel;
  EXPECT_GT(level, 0.2f);
  tell(149, "");
  bool creditsSeen = false;
  for (int i = 0; i < 300; ++i) {
    Runner::frame();
    creditsSeen = creditsSeen || Runner::overlayShown("TextLinesOverlayCredits");
  }
  EXPECT_FALSE(creditsSeen);
  EXPECT_FLOAT_EQ(finale().shadowLevel, level);
  EXPECT_EQ(finale().creditsState, 3);
  EXPECT_FALSE(shown("04_25_shadow"));
  EXPECT_EQ(tb::heard("02_dialogs", 4053, kBase), before + 1);
  EXPECT_EQ(finale().stage, 3) << "the sequence stopped where it was";
}

}  // namespace

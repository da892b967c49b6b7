// The filming puzzle of room 10 of location 4 on the fixture folder, in the test process at
// 50 frames a second of game clock, with the dialog player and the game interface as
// recorders: the camera hung on its rig, its drift to an end of the track and the failure
// that the end of the current line plays; the real pointer (xdotool) held at the edges and
// the bands above and below them that never push; the recording light; the skip question
// holding the numbers that come while it is open; the last line winning after a failure,
// and the ending that gives the view back to the camera manager. Real Ogre with the GL
// render system in a real X window.
#include "GameRunner.h"
#include "LocStart.h"
#include "PuzzleSupport.h"
#include "SceneAgain.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "probes/Loc45.h"
#include "services/OptionServices.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using tb::heard;
using Runner = tb::GameRunner;
const readout::FilmingTrack kTrack = readout::filmingTrack();

class Filming : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("loc4_filming");
    Runner::startOn("loc1", s_dir->path(), tb::locStartVars(4, 10, 50),
                    tb::standIn("00_game_interface") + tb::standIn("00_movies") + tb::standIn("interface") +
                        tb::standIn("02_dialogs"));
    ASSERT_TRUE(tb::loaderFadeOver());
    tb::enterPuzzleRoom("04_10_Camera01_cam");
  }
  void SetUp() override { OptionServices::setVarI("cur_room", 10); }

  static readout::Filming base() { return readout::filming().value(); }
  // A number to the base, and a frame for what it sends to reach the recorders.
  static void send(int value) {
    Runner::notify("04_10_base", value);
    Runner::frames(2);
  }
  static int told(int line) { return heard("02_dialogs", line, "04_10_base"); }
  // The pointer onto a board pixel of the 1024 x 768 screen.
  static void pointAt(float x, float y) { ASSERT_TRUE(Runner::pointerTo(x / 1024.0f, y / 768.0f)); }
  // The scene (opened by the first case) again from the failure line's end: the
  // introduction said, the first line runs.
  static void startFilming() {
    send(4023);
    send(4022);
    ASSERT_EQ(base().filming, 1);
  }
  static bool recShown() { return Runner::object("04_10_rec")->entity->isVisible(); }
  static void afterTheDelay() {
    ASSERT_TRUE(Runner::framesUntil([] { return base().startDelay < 0.0f; }, 80));
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* Filming::s_dir = nullptr;

TEST_F(Filming, TheSceneOpensOnTheRigAndTheTipThenTheIntroductionAndTheFirstLine) {
  EXPECT_EQ(tb::occurrences(Runner::problems(), "04_10_"), 0) << Runner::problems();
  // The rival's rig takes the dialog animations.
  EXPECT_EQ(tb::occurrences(Runner::problems(), "skeleton"), 0) << Runner::problems();
  // Bats swing from the start, in any room.
  OptionServices::setVarI("cur_room", 3);
  const float phase = base().batPhase[1];
  Runner::frames(5);
  EXPECT_NEAR(base().batPhase[1], phase + 5 * 2.3f * 0.02f, 1e-4f);
  OptionServices::setVarI("cur_room", 10);
  send(151);
  EXPECT_EQ(Runner::var("04_10_base_run"), 1);
  EXPECT_EQ(heard("interface", 16011, "04_10_base"), 1);
  EXPECT_EQ(g_app.followedObject.get(), Runner::object("00_cam_move2"));
  EXPECT_EQ(g_app.followedBone, "00_anim_cam_bone");
  // The mask hangs on the rival's head.
  EXPECT_EQ(Runner::object("06_rival")->entity->getAttachedObjects().size(), 1u);
  Runner::frame();
  const Ogre::Vector3 at = g_app.camera->getDerivedPosition();
  EXPECT_NEAR(at.x, kTrack.startX, 0.01f);
  EXPECT_NEAR(at.z, kTrack.startZ, 0.01f);
  EXPECT_EQ(base().filming, 0);
  send(16011);
  EXPECT_EQ(told(4022), 1);
  send(4022);
  EXPECT_EQ(told(4012), 1);
  EXPECT_TRUE(recShown());
  // Each line's end asks for the next while the camera holds.
  send(4012);
  EXPECT_EQ(told(4013), 1);
  // Numbers of no line, and a 302 without the question, do nothing.
  const size_t from = Runner::log().size();
  for (int n : {4011, 4024, 302, 16012}) send(n);
  EXPECT_EQ(tb::occurrences(Runner::log().substr(from), "test_echo 02_dialogs"), 0);
  EXPECT_EQ(base().filming, 1);
  send(4023);  // the scene again from the introduction
  EXPECT_EQ(told(4022), 2);
}

TEST_F(Filming, WithThePointerStillTheCameraDriftsToTheRightEndAndTheLineEndPlaysTheFailure) {
  pointAt(512, 384);
  startFilming();
  // The camera stands still for the first second.
  Runner::frames(25);
  EXPECT_EQ(base().camX, kTrack.startX);
  afterTheDelay();
  const int ms = tb::msUntil([] { return base().failed == 1; }, 400);
  ASSERT_GT(ms, 0);
  EXPECT_NEAR(ms, 5670, 120);
  EXPECT_EQ(base().camX, kTrack.rightEnd);
  EXPECT_NEAR(base().camZ, 135.461f, 0.01f);
  // Frozen while failed.
  Runner::frames(10);
  EXPECT_EQ(base().camX, kTrack.rightEnd);
  // The light blinks half a second on and half a second off until the line ends.
  const int before = told(4023);
  const int next = told(4014);
  send(4013);
  EXPECT_EQ(told(4023), before + 1);
  EXPECT_EQ(told(4014), next);
  EXPECT_EQ(base().recBlinking, 0);
  EXPECT_FALSE(recShown());
  send(4023);
  EXPECT_EQ(base().failed, 0);
  EXPECT_EQ(base().camX, kTrack.startX);
}

TEST_F(Filming, HeldAtTheLeftEdgeTheDriftToTheRightTurnsBack) {
  pointAt(512, 384);
  startFilming();
  afterTheDelay();
  Runner::frames(100);  // two seconds of drift to the right
  const float right = base().camX;
  ASSERT_GT(right, kTrack.startX);
  pointAt(40, 384);
  float most = right;
  ASSERT_TRUE(Runner::framesUntil(
      [&] {
        most = std::max(most, base().camX);
        return base().camX < right - 5;
      },
      200));
  EXPECT_LT(base().speed, 0.0f);
  EXPECT_EQ(base().failed, 0);
  EXPECT_EQ(base().arrowZone, 1);
  // The left arrow lights up (its added colour falls from 0.33 to about 0); the right one
  // stays dim.
  Runner::frames(30);
  EXPECT_NEAR(tb::manualColour("04_10_arrowl", Ogre::LBX_ADD), 0.33f - 1.0f / 3.0f, 1e-5f);
  EXPECT_NEAR(tb::manualColour("04_10_arrowr", Ogre::LBX_ADD), 0.33f, 1e-4f);
  send(4023);
}

TEST_F(Filming, OnlyThePointerBetweenTheTopAndBottomBandsAtAnEdgePushes) {
  struct Case {
    float x, y;
    int zone;
  };
  const Case cases[] = {
      {40, 384, 1}, {96, 384, 1}, {104, 384, 0}, {920, 384, 0}, {930, 384, 2},  {1000, 384, 2}, {40, 96, 0},
      {40, 104, 1}, {40, 664, 1}, {40, 672, 0},  {1000, 40, 0}, {1000, 720, 0}, {1000, 104, 2}, {512, 40, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // Each case on a take begun afresh, the camera standing at its start.
    startFilming();
    afterTheDelay();
    ASSERT_EQ(base().camX, kTrack.startX);
    ASSERT_EQ(base().speed, 0.0f);
    pointAt(c.x, c.y);
    Runner::frames(2);
    EXPECT_EQ(base().arrowZone, c.zone);
    EXPECT_EQ(base().pushed, c.zone != 0 ? 1 : 0);
  }
  send(4023);
}

TEST_F(Filming, TheSkipQuestionHoldsTheLastNumberAndAnAcceptedSkipEndsTheLine) {
  pointAt(512, 384);
  startFilming();
  // A skip without the question does nothing.
  send(301);
  EXPECT_FALSE(base().ended);
  const int n15 = told(4015), n16 = told(4016);
  send(299);
  send(4014);
  send(4015);
  EXPECT_EQ(told(4015), n15);
  EXPECT_EQ(told(4016), n16);
  const size_t from = Runner::log().size();
  send(302);
  EXPECT_EQ(told(4015), n15);
  EXPECT_EQ(told(4016), n16 + 1);
  EXPECT_EQ(tb::occurrences(Runner::log().substr(from), "\n NOT SKIP 4015"), 1);
  EXPECT_EQ(tb::occurrences(Runner::log().substr(from), "NOT SKIP"), 1);
  // Declined with nothing held: nothing replayed.
  send(299);
  send(302);
  EXPECT_EQ(tb::occurrences(Runner::log().substr(from), "NOT SKIP"), 1);
  // Accepted: the line being spoken is cut, the story moves on.
  const int over = heard("interface", 20001);
  send(299);
  send(301);
  EXPECT_EQ(told(51), 1);
  EXPECT_EQ(Runner::var("game_progress"), 51);
  EXPECT_EQ(heard("interface", 20001), over + 1);
  EXPECT_EQ(heard("00_game_interface", 151, "04_10_base"), 1);
  // The line's end that the cut brings, a new start and another skip change nothing.
  const int n17 = told(4017), n22 = told(4022);
  send(4016);
  send(151);
  send(16011);
  send(299);
  send(301);
  EXPECT_EQ(told(4017), n17);
  EXPECT_EQ(told(4022), n22);
  EXPECT_EQ(told(51), 1);
  EXPECT_EQ(Runner::var("04_10_base_run"), 0);
  ASSERT_TRUE(Runner::framesUntil([] { return base().ending == 0; }, 80));
  // The next case on a new base: the location visited afresh, at the step of the start.
  ASSERT_TRUE(tb::startSceneAgain("04_10_base", [] { return readout::filming().has_value(); }));
  tb::enterPuzzleRoom("04_10_Camera01_cam");
  ASSERT_EQ(Runner::var("game_progress"), 50);
  ASSERT_FALSE(base().ended);
}

// Near misses of the take: the camera lost at either end of its track on the line before the
// last, or on the first line. At that line's end the failure line plays in place of the next
// line, the story does not move on, and the scene starts again from the introduction with the
// camera back at its start: the cost of a lost take.
TEST_F(Filming, ATakeLostOnAnyLineButTheLastPlaysTheFailureAndStartsAgain) {
  struct Case {
    const char* what;
    int line;        // the line during which the camera is lost
    float pointerX;  // where the pointer stands meanwhile (the middle: the camera drifts right)
    float end;       // the end of the track it reaches
  };
  const Case cases[] = {
      {"lost at the right end on the line before the last", 4020, 512, kTrack.rightEnd},
      {"lost at the left end on the line before the last", 4020, 40, kTrack.leftEnd},
      {"lost at the right end on the first line", 4012, 512, kTrack.rightEnd},
  };
  // The scene opened: the camera on the rig, the mask on, the tip closed.
  pointAt(512, 384);
  send(151);
  send(16011);
  const int progress = Runner::var("game_progress");
  const int games = heard("00_game_interface", 151, "04_10_base");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pointAt(512, 384);
    startFilming();
    // The lines before it end while the camera still holds (within the start's delay).
    for (int line = 4012; line < c.line; ++line) {
      ASSERT_EQ(base().failed, 0) << line;
      send(line);
    }
    pointAt(c.pointerX, 384);
    afterTheDelay();
    ASSERT_TRUE(Runner::framesUntil([] { return base().failed == 1; }, 600));
    EXPECT_EQ(base().camX, c.end);
    const int failures = told(4023), next = told(c.line + 1), intros = told(4022), firsts = told(4012);
    send(c.line);
    EXPECT_EQ(told(4023), failures + 1);
    EXPECT_EQ(told(c.line + 1), next);
    EXPECT_EQ(base().recBlinking, 0);
    EXPECT_FALSE(recShown());
    EXPECT_FALSE(base().ended);
    EXPECT_EQ(Runner::var("game_progress"), progress);
    EXPECT_EQ(heard("00_game_interface", 151, "04_10_base"), games);
    // The failure line's end: the scene from the introduction, the camera at its start.
    send(4023);
    EXPECT_EQ(told(4022), intros + 1);
    EXPECT_EQ(base().failed, 0);
    EXPECT_EQ(base().filming, 0);
    EXPECT_NEAR(base().camX, kTrack.startX, 0.01f);
    send(4022);
    EXPECT_EQ(told(4012), firsts + 1);
    EXPECT_FALSE(base().ended);
    EXPECT_EQ(Runner::var("game_progress"), progress);
  }
}

TEST_F(Filming, TheLastLineWinsEvenAfterAFailureAndTheViewGoesBackToTheCameraManager) {
  pointAt(512, 384);
  // The scene opened again: the camera on the rig, the mask on.
  send(151);
  send(16011);
  send(4022);
  ASSERT_EQ(g_app.followedObject.get(), Runner::object("00_cam_move2"));
  afterTheDelay();
  // With the pointer still the camera drifts on to the right end: the take has failed.
  ASSERT_TRUE(Runner::framesUntil([] { return base().failed == 1; }, 400));
  ASSERT_EQ(base().camX, kTrack.rightEnd);
  const int games = heard("00_game_interface", 151, "04_10_base");
  send(4021);
  EXPECT_TRUE(base().ended);
  EXPECT_EQ(Runner::var("game_progress"), 51);
  EXPECT_EQ(heard("00_game_interface", 151, "04_10_base"), games + 1);
  // The ending lasts about 0.83 s, whatever the frame time: it is counted with each tick's own.
  EXPECT_EQ(g_app.followedObject.get(), Runner::object("00_cam_move2"));
  const int ms = tb::msUntil([] { return g_app.followedObject.get() == Runner::object("01_cam_move"); }, 100);
  EXPECT_NEAR(ms, 840, 40);
  EXPECT_EQ(g_app.followedBone, "00_anim_cam_bone");
  // The mask is off the rival, who talks on.
  Ogre::Entity* rival = Runner::object("06_rival")->entity;
  EXPECT_EQ(rival->getAttachedObjects().size(), 0u);
  EXPECT_EQ(Runner::object("04_10_mask")->node->numAttachedObjects(), 1u);
  Runner::frames(3);
  EXPECT_TRUE(rival->getAnimationState("dlg2")->getEnabled());
  // Late answers of the dialog player change nothing.
  const int lines = told(4013) + told(4022) + told(4023);
  send(4012);
  send(4023);
  send(4022);
  EXPECT_EQ(told(4013) + told(4022) + told(4023), lines);
}

}  // namespace

// The faces puzzle of room 18 on location 1's fixture, in the test process at 50 frames a
// second of game clock: arrow buttons clicked with the real pointer and button (xdotool);
// the strips' wrap and their missing images; the slide's overshoot; a press during a
// slide; the buttons' glows; ticks outside the room; the completed portrait's fade and its
// single ending; a skip in the middle of a slide. Real Ogre with the GL render system in a
// real X window.
#include "GameRunner.h"
#include "Loc1Boards.h"
#include "LocSuite.h"
#include "PuzzleSupport.h"
#include "TestSupport.h"
#include "Waits.h"
#include "probes/Loc1.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

// Game clock enough for the six presses that take a strip round all its images.
constexpr int kRoundMs = 6 * 2500;

std::string two(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

class FacesPuzzle : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &tb::startLocationSuite(
        "faces", {{"opt.game_state", "0"}, {"var.cur_loc", "1"}, {"var.cur_room", "18"}, {"var.game_progress", "5"}},
        {"00_game_interface", "00_movies", "interface"});
    enterRoom();
  }
  // The room as the puzzle's tests play it: the administrator out of the way, the room's
  // camera the view.
  static void enterRoom() {
    ObjectServices::setVisible(Runner::handle("05_admin"), 0);
    tb::enterPuzzleRoom("01_18_Camera01_cam");
  }
  void SetUp() override {
    OptionServices::setVarI("cur_room", 18);
    ASSERT_TRUE(Runner::framesUntil([] { return faces().sliding == -1; }, 100));
    pointAway();
  }

  static readout::FacesBoard faces() { return tb::present(readout::facesBoard(), "faces board"); }
  static float glow(int k) { return faces().glows[k]; }
  static Ogre::Entity* entity(const std::string& name) { return g_app.sceneMgr->getEntity(name); }
  static float xOf(const std::string& name) { return Runner::object(name)->node->getPosition().x; }
  static std::string strip(int j) { return "01_18_face_" + two(j + 1); }
  static std::string incoming(int j) { return strip(j) + "n"; }
  static void pointAway() {
    ASSERT_TRUE(Runner::pointerTo(0.5f, 0.97f));
    ASSERT_TRUE(Runner::framesUntil([] { return faces().hovered == -1; }, 10));
  }
  // A real click on arrow button k (1-12), and the slide it starts run to its end.
  static void press(int k) {
    tb::pointOnto("01_18_btn_" + two(k));
    tb::clickHere();
    ASSERT_TRUE(Runner::framesUntil([] { return faces().sliding == -1; }, 100));
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* FacesPuzzle::s_dir = nullptr;

TEST_F(FacesPuzzle, TheStripsStartOnTheirImages) {
  const int start[6] = {3, 2, 1, 4, 3, 5};
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(faces().images[j], start[j]);
    EXPECT_EQ(entity(strip(j))->getSubEntity(0)->getMaterialName(), "01_18_face" + std::to_string(start[j]));
    EXPECT_FALSE(entity(incoming(j))->getVisible());
  }
  EXPECT_FLOAT_EQ(tb::manualColour("01_18_orlok_m", Ogre::LBX_ADD), 1.0f);
}

TEST_F(FacesPuzzle, AButtonGlowsUnderThePointerAndFadesAfter) {
  tb::pointOnto("01_18_btn_05");
  ASSERT_TRUE(Runner::framesUntil([] { return faces().hovered == 4; }, 5));
  tb::expectGlowStepOf([] { return glow(4); }, 0.12f, 1.0f);
  Runner::frames(10);
  EXPECT_FLOAT_EQ(tb::manualColour("01_18_btn_s5", Ogre::LBX_MODULATE), 1.0f);
  EXPECT_FLOAT_EQ(tb::manualColour("01_18_btn_s6", Ogre::LBX_MODULATE), 0.0f);
  pointAway();
  tb::expectGlowStepOf([] { return glow(4); }, -0.04f, 0.0f);
  Runner::frames(30);
  EXPECT_FLOAT_EQ(tb::manualColour("01_18_btn_s5", Ogre::LBX_MODULATE), 0.0f);
}

TEST_F(FacesPuzzle, ArrowsStepThroughTheImagesRoundAndSkipAStripsMissingOne) {
  // Odd buttons step back, even ones forward; from the start images 3, 2, 1, 4, 3, 5.
  struct Case {
    int button, image;
  };
  const Case cases[] = {
      {12, 6}, {12, 1},                    // strip 6: 6 wraps to 1
      {11, 6}, {11, 5}, {11, 4}, {11, 3},  // and back
      {11, 1},                             // strip 6 has no image 2
      {3, 6},                              // strip 2 has no image 1: 2 steps back to 6
      {4, 2},                              // and forward from 6 to 2
      {2, 4},  {2, 6},                     // strip 1 has no image 5
      {6, 2},  {6, 3},  {6, 5},            // strip 3 has no image 4
      {7, 2},                              // strip 4 has no image 3
      {9, 2},                              // strip 5 has them all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("button " + std::to_string(c.button));
    const int j = (c.button - 1) / 2;
    press(c.button);
    EXPECT_EQ(faces().images[j], c.image);
    EXPECT_EQ(entity(strip(j))->getSubEntity(0)->getMaterialName(), "01_18_face" + std::to_string(c.image));
  }
}

TEST_F(FacesPuzzle, AStripSlidesOutAsTheNextComesInPastItsPlaceAndSettles) {
  const int j = 4;
  const float rest = xOf(strip(j));
  const int sounds = heard("00_movies", 1006, "01_18_base");
  const int before = faces().images[j];
  tb::pointOnto("01_18_btn_10");
  tb::clickHere();
  ASSERT_EQ(faces().sliding, j);
  EXPECT_TRUE(entity(incoming(j))->getVisible());
  EXPECT_EQ(entity(incoming(j))->getSubEntity(0)->getMaterialName(), "01_18_face" + std::to_string(before % 6 + 1));
  // A press while the strip slides plays nothing and changes nothing.
  Runner::notify("01_18_base", 101 + 2 * j);
  Runner::notify("01_18_base", 101);
  float least = 1e9f, outLeast = 1e9f;
  for (int frames = 0; faces().sliding != -1; ++frames) {
    ASSERT_LT(frames, 100);
    least = std::min(least, xOf(incoming(j)));
    outLeast = std::min(outLeast, xOf(strip(j)));
    Runner::frame();
  }
  // The incoming strip ran about a tenth of the distance past the place and came back.
  EXPECT_LT(least, rest - 60.0f);
  EXPECT_GT(least, rest - 100.0f);
  EXPECT_LT(outLeast, rest - 800.0f);
  EXPECT_EQ(xOf(strip(j)), rest);
  EXPECT_FALSE(entity(incoming(j))->getVisible());
  EXPECT_EQ(faces().images[j], before % 6 + 1);
  Runner::frame();
  EXPECT_EQ(heard("00_movies", 1006, "01_18_base"), sounds + 1);
}

TEST_F(FacesPuzzle, OutsideTheRoomASlidePauses) {
  const int j = 3;
  tb::pointOnto("01_18_btn_08");
  tb::clickHere();
  Runner::frames(5);
  ASSERT_EQ(faces().sliding, j);
  const float x = xOf(incoming(j));
  const float progress = faces().slideProgress;
  OptionServices::setVarI("cur_room", 1);
  Runner::frames(20);
  EXPECT_EQ(xOf(incoming(j)), x);
  EXPECT_EQ(faces().slideProgress, progress);
  // Buttons pressed meanwhile are still refused while the strip is sliding.
  Runner::notify("01_18_base", 101);
  Runner::frame();
  EXPECT_EQ(faces().sliding, j);
  OptionServices::setVarI("cur_room", 18);
  Runner::frame();
  EXPECT_NE(xOf(incoming(j)), x);
  ASSERT_TRUE(Runner::framesUntil([] { return faces().sliding == -1; }, 100));
}

// A skip further on in the story, in the middle of a slide. It runs before the completed
// portrait, and gives that test a fresh puzzle: the location loaded anew.
// Near misses of the portrait: every strip on image 6 but one, which stands a single press
// short of it or past it. None of them completes the portrait, sounds its completion, answers
// the scenario or moves the story on; the board still takes the arrows.
TEST_F(FacesPuzzle, APortraitWithOneStripAPressOffImageSixIsNotComplete) {
  const int stories = heard("00_game_interface", 777, "01_18_base");
  const int overs = heard("interface", 20001);
  const int completions = heard("00_movies", 1003, "01_18_base");
  const int progress = Runner::var("game_progress");
  // Strip `strip` brought onto `image` by its arrow `button` (1-12), one slide at a time;
  // `nearMiss` names the board that the step leaves, to be checked, or is null.
  struct Step {
    int strip, image, button;
    const char* nearMiss;
  };
  const Step steps[] = {
      // Out of the way first, so that no step below passes through a complete portrait.
      {0, 1, 1, nullptr},
      {5, 5, 12, nullptr},
      {1, 6, 4, nullptr},
      {2, 6, 6, nullptr},
      {3, 6, 8, nullptr},
      {4, 6, 10, nullptr},
      {0, 6, 2, "the last strip one press short, on image 5"},
      {5, 1, 11, "the last strip one press past, on image 1"},
      {0, 4, 1, nullptr},
      {5, 6, 11, "the first strip one press short, on image 4"},
      {0, 1, 1, "the first strip one press past, on image 1"},
  };
  for (const Step& s : steps) {
    const std::string what = "strip " + std::to_string(s.strip) + " on image " + std::to_string(s.image);
    ASSERT_TRUE(tb::waitFor(
        what, [&] { return faces().images[s.strip] == s.image; }, kRoundMs,
        [&] { return "image " + std::to_string(faces().images[s.strip]); }, [&] { press(s.button); }));
    if (!s.nearMiss) continue;
    SCOPED_TRACE(s.nearMiss);
    Runner::frames(5);
    EXPECT_EQ(faces().finished, 0);
    EXPECT_FALSE(faces().ended);
    EXPECT_EQ(heard("00_movies", 1003, "01_18_base"), completions);
    EXPECT_EQ(heard("00_game_interface", 777, "01_18_base"), stories);
    EXPECT_EQ(heard("interface", 20001), overs);
    EXPECT_EQ(Runner::var("game_progress"), progress);
  }
  // The board plays on: the next arrow slides a strip.
  const int slides = heard("00_movies", 1006, "01_18_base");
  press(2);
  EXPECT_EQ(heard("00_movies", 1006, "01_18_base"), slides + 1);
  EXPECT_EQ(faces().images[0], 2);
}

TEST_F(FacesPuzzle, ASkipEndsThePuzzleAtOnceAndLeavesTheStoryWhereItIs) {
  const int stories = heard("00_game_interface", 777, "01_18_base");
  const int overs = heard("interface", 20001);
  const int completions = heard("00_movies", 1003, "01_18_base");
  const int slides = heard("00_movies", 1006, "01_18_base");
  OptionServices::setVarI("game_progress", 30);
  Runner::notify("01_18_base", 505);
  Runner::notify("01_18_base", 102);
  Runner::frames(10);
  ASSERT_EQ(faces().sliding, 0);
  Ogre::SceneNode* moving = Runner::object(incoming(0))->node;
  Runner::notify("01_18_base", 301);
  Runner::frame();
  const Ogre::Vector3 at = moving->getPosition();
  Runner::frames(60);
  EXPECT_EQ(heard("00_game_interface", 777, "01_18_base"), stories + 1);
  EXPECT_EQ(heard("interface", 20001), overs + 1);
  EXPECT_EQ(Runner::var("game_progress"), 30);
  EXPECT_TRUE(entity("05_admin")->getVisible());
  // The strips stay as they were; no completion, glow or second ending follows.
  EXPECT_EQ(moving->getPosition(), at);
  EXPECT_EQ(faces().sliding, 0);
  EXPECT_TRUE(faces().ended);
  EXPECT_EQ(heard("00_movies", 1003, "01_18_base"), completions);
  EXPECT_FLOAT_EQ(tb::manualColour("01_18_btn_s5", Ogre::LBX_MODULATE), 0.0f);
  Runner::notify("01_18_base", 301);
  Runner::notify("01_18_base", 103);
  Runner::frames(3);
  EXPECT_EQ(heard("00_game_interface", 777, "01_18_base"), stories + 1);
  EXPECT_EQ(heard("00_movies", 1006, "01_18_base"), slides + 1);
  // A fresh puzzle, as the suite began on it.
  OptionServices::setVarI("game_progress", 5);
  tb::reloadLocation("01_18_base", [] {
    const auto b = readout::facesBoard();
    return b && !b->ended && b->sliding == -1;
  });
  enterRoom();
}

TEST_F(FacesPuzzle, TheCompletedPortraitComesOutOfWhiteAndEndsThePuzzleOnce) {
  const int overs = heard("interface", 20001);
  const int stories = heard("00_game_interface", 777, "01_18_base");
  const int completions = heard("00_movies", 1003, "01_18_base");
  // Every strip but the last onto image 6 with its forward arrow: six presses go round.
  const auto imageOf = [](int j) { return [j] { return "image " + std::to_string(faces().images[j]); }; };
  for (int j = 0; j < 5; ++j)
    ASSERT_TRUE(tb::waitFor(
        "strip " + std::to_string(j) + " on image 6", [j] { return faces().images[j] == 6; }, kRoundMs, imageOf(j),
        [j] { press(2 * j + 2); }));
  ASSERT_NE(faces().images[5], 6);
  ASSERT_TRUE(tb::waitFor(
      "strip 5 one press before image 6", [] { return faces().images[5] % 6 == 5; }, kRoundMs, imageOf(5),
      [] { press(12); }));
  // The last slide: no completion before it has settled.
  tb::pointOnto("01_18_btn_12");
  tb::clickHere();
  ASSERT_EQ(faces().sliding, 5);
  ASSERT_TRUE(tb::waitFor(
      "the last slide to settle", [] { return faces().sliding == -1; }, 2000,
      [] { return "strip " + std::to_string(faces().sliding) + " at " + std::to_string(faces().slideProgress); },
      [] {
        EXPECT_EQ(faces().finished, 0);
        Runner::frame();
      }));
  EXPECT_EQ(faces().finished, 1);
  Runner::frame();
  EXPECT_EQ(heard("00_movies", 1003, "01_18_base"), completions + 1);
  for (float g : faces().glows) EXPECT_EQ(g, 0.0f);
  // Out of white in 2 s, then 4 s more.
  const int start = g_frame.gameClock;
  Runner::frames(50);
  EXPECT_NEAR(tb::manualColour("01_18_orlok_m", Ogre::LBX_ADD), 0.5f, 0.03f);
  // Buttons and skips are refused meanwhile.
  Runner::notify("01_18_base", 101);
  Runner::notify("01_18_base", 301);
  Runner::frames(50);
  EXPECT_NEAR(tb::manualColour("01_18_orlok_m", Ogre::LBX_ADD), 0.0f, 0.01f);
  EXPECT_EQ(heard("00_game_interface", 777, "01_18_base"), stories);
  EXPECT_EQ(faces().sliding, -1);
  ASSERT_TRUE(Runner::framesUntil([&] { return heard("00_game_interface", 777, "01_18_base") == stories + 1; }, 250));
  EXPECT_NEAR(g_frame.gameClock - start, 6000, 100);
  EXPECT_EQ(Runner::var("game_progress"), 21);
  EXPECT_TRUE(entity("05_admin")->getVisible());
  Runner::frame();
  EXPECT_EQ(heard("interface", 20001), overs + 1);
  // A finished portrait stays finished: no button, skip or new game reaches it any more.
  const int sounds = heard("00_movies", 1006, "01_18_base");
  tb::pointOnto("01_18_btn_01");
  tb::clickHere();
  Runner::notify("01_18_base", 301);
  Runner::notify("01_18_base", 151);
  Runner::frames(5);
  EXPECT_EQ(faces().sliding, -1);
  EXPECT_EQ(faces().images[0], 6);
  EXPECT_EQ(heard("00_movies", 1006, "01_18_base"), sounds);
  EXPECT_EQ(heard("00_game_interface", 777, "01_18_base"), stories + 1);
  EXPECT_EQ(heard("interface", 20001), overs + 1);
}

}  // namespace

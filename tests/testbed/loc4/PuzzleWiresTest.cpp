// The wires board of room 9 of location 4 on the fixture folder, in the test process at 50
// frames a second of game clock, with the scripts' random numbers fixed: the board a new
// game deals; tiles turned by real clicks (xdotool) one at a time, their swing past the
// next quarter and the turn from three quarters back to none; a turn held while another
// room is current; the skip; the board solved by the clicks it needs, with its single
// ending. Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "LocStart.h"
#include "PuzzleSupport.h"
#include "SceneAgain.h"
#include "TestSupport.h"
#include "objects/GameObject.h"
#include "probes/Loc45.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

std::string tileName(int n) {
  char b[32];
  std::snprintf(b, sizeof b, "04_09_wire_%02d", n + 1);
  return b;
}

class Wires : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("loc4_wires");
    Runner::startOn("loc1", s_dir->path(), tb::locStartVars(4, 9, 47),
                    tb::standIn("00_game_interface") + tb::standIn("00_movies") + tb::standIn("interface"));
    ASSERT_TRUE(tb::loaderFadeOver());
    tb::enterPuzzleRoom("04_09_Camera01_cam");
  }
  void SetUp() override {
    OptionServices::setVarI("cur_room", 9);
    ASSERT_TRUE(Runner::framesUntil([] { return board().turning == -1; }, 50));
  }

  static readout::WiresBoard board() { return readout::wiresBoard().value(); }
  static int tiles() { return static_cast<int>(board().tiles.size()); }
  static Ogre::Quaternion turnOf(int n) { return Runner::object(tileName(n))->node->getOrientation(); }
  // The tile's turn about the vertical axis, 0 to 360.
  static float yaw(int n) { return std::fmod(turnOf(n).getYaw().valueDegrees() + 720.0f, 360.0f); }
  static int sounds() { return heard("00_movies", 4005, "04_09_base"); }
  static void click(int n) {
    tb::pointOnto(tileName(n));
    tb::clickHere();
  }
  static void newGame() {
    ObjectServices::seedRandomValue(ObjectServices::kFixedRandomSeed);
    Runner::notify("04_09_base", 151);
    Runner::frame();
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* Wires::s_dir = nullptr;

TEST_F(Wires, ANewGameTurnsEveryTileToItsDealtQuarter) {
  EXPECT_EQ(tb::occurrences(Runner::problems(), "04_09_"), 0) << Runner::problems();
  newGame();
  int turned = 0;
  for (int n = 0; n < tiles(); ++n) {
    SCOPED_TRACE(tileName(n));
    const int q = board().tiles[n].quarters;
    ASSERT_GE(q, 0);
    ASSERT_LE(q, 3);
    turned += q != 0;
    EXPECT_NEAR(yaw(n), 90.0f * q, 0.01f);
  }
  // A deal from the fixed numbers is the same on every run; most tiles come out turned.
  EXPECT_GT(turned, 30);
  const int first = board().tiles[0].quarters;
  newGame();
  EXPECT_EQ(board().tiles[0].quarters, first);
}

TEST_F(Wires, AClickDuringATurnIsIgnoredAndPlaysNoSound) {
  newGame();
  const int q0 = board().tiles[0].quarters, q1 = board().tiles[1].quarters;
  const int before = sounds();
  click(0);
  ASSERT_EQ(board().turning, 0);
  click(1);
  Runner::frame();
  EXPECT_EQ(board().turning, 0);
  EXPECT_EQ(sounds(), before + 1);
  ASSERT_TRUE(Runner::framesUntil([] { return board().turning == -1; }, 50));
  EXPECT_EQ(board().tiles[0].quarters, (q0 + 1) % 4);
  EXPECT_EQ(board().tiles[1].quarters, q1);
  // Numbers of no tile change nothing.
  for (int bad : {200, 258, 300}) Runner::notify("04_09_base", bad);
  Runner::frame();
  EXPECT_EQ(board().turning, -1);
  EXPECT_EQ(sounds(), before + 1);
}

TEST_F(Wires, ATileSwingsPastTheNextQuarterAndFromThreeBackToNoneWithoutAJump) {
  newGame();
  int n = 0;
  while (n < tiles() && board().tiles[n].quarters != 3) ++n;
  ASSERT_LT(n, tiles());
  click(n);
  ASSERT_EQ(board().turning, n);
  // Sampled every frame, the tile's turn moves smoothly: from 270 degrees on past 360 (some
  // 10 % beyond it) and back, settling on 360, which it then shows as none.
  Ogre::Quaternion last = turnOf(n);
  float past = 0;
  while (board().turning == n) {
    Runner::frame();
    const Ogre::Quaternion now = turnOf(n);
    Ogre::Radian step;
    Ogre::Vector3 axis;
    (last.Inverse() * now).ToAngleAxis(step, axis);
    EXPECT_LT(std::fabs(step.valueDegrees()), 30.0f);
    const float a = yaw(n);
    if (a < 45.0f) past = std::max(past, a);
    last = now;
  }
  EXPECT_GT(past, 5.0f);
  EXPECT_EQ(board().tiles[n].quarters, 0);
  EXPECT_TRUE(turnOf(n).equals(Ogre::Quaternion::IDENTITY, Ogre::Degree(0.01f)));
}

TEST_F(Wires, ATurnStopsWhileAnotherRoomIsCurrentAndGoesOnInRoomNine) {
  newGame();
  Runner::notify("04_09_base", 205);
  Runner::frames(3);
  const float held = board().tiles[4].progress;
  ASSERT_GT(held, 0.0f);
  OptionServices::setVarI("cur_room", 8);
  Runner::frames(30);
  EXPECT_EQ(board().tiles[4].progress, held);
  EXPECT_EQ(board().turning, 4);
  OptionServices::setVarI("cur_room", 9);
  ASSERT_TRUE(Runner::framesUntil([] { return board().turning == -1; }, 20));
}

// The place of the first line that holds `part` in the log, from `from` on.
size_t lineAt(const std::string& log, const std::string& part, size_t from) {
  const size_t at = log.find(part, from);
  return at == std::string::npos ? log.size() + 1 : at;
}

void expectEndMessagesInOrder(size_t from) {
  const std::string log = Runner::log();
  const size_t over = lineAt(log, "test_echo interface: notify 20001 from none", from);
  // Room 02's background script is the real one.
  const size_t lights = lineAt(log, "Message 7 (102) in script 04_02_bk.sc", from);
  const size_t answer = lineAt(log, "test_echo 00_game_interface: notify 151 from 04_09_base", from);
  EXPECT_LT(over, lights);
  EXPECT_LT(lights, answer);
  EXPECT_LE(answer, log.size());
}

TEST_F(Wires, ASkipEndsThePuzzleWhateverTheTilesShow) {
  newGame();
  ASSERT_FALSE(board().solved);
  const size_t from = Runner::log().size();
  Runner::notify("04_09_base", 301);
  Runner::frames(2);
  EXPECT_TRUE(board().ended);
  EXPECT_EQ(Runner::var("game_progress"), 48);
  expectEndMessagesInOrder(from);
  // The next case on a new base: the location visited afresh, at the step of the start.
  ASSERT_TRUE(tb::startSceneAgain("04_09_base", [] { return readout::wiresBoard().has_value(); }));
  tb::enterPuzzleRoom("04_09_Camera01_cam");
  ASSERT_EQ(Runner::var("game_progress"), 47);
  ASSERT_FALSE(board().ended);
}

// Near misses of one dealt board: every tile home but the last, which stands a quarter turn
// past home, upside down, then a quarter turn short of it. The board never ends: no story
// step, no lights for room 02, no answer.
TEST_F(Wires, EveryTileHomeButOneEndsNothing) {
  newGame();
  const int last = tiles() - 1;
  bool otherOff = false;
  for (int n = 0; n < last; ++n) otherOff = otherOff || board().tiles[n].quarters != 0;
  ASSERT_TRUE(otherOff) << "the deal left every other tile home";
  const auto turnTo = [&](int n, int quarters) {
    while (board().tiles[n].quarters != quarters) {
      click(n);
      ASSERT_TRUE(Runner::framesUntil([] { return board().turning == -1; }, 50));
    }
  };
  // The last tile a quarter past home while another tile is still off, so that no turn
  // below passes a board with every tile home.
  ASSERT_NO_FATAL_FAILURE(turnTo(last, 1));
  for (int n = 0; n < last; ++n) {
    SCOPED_TRACE(tileName(n));
    ASSERT_NO_FATAL_FAILURE(turnTo(n, 0));
  }
  const int progress = Runner::var("game_progress"), overs = heard("interface", 20001);
  const int answers = heard("00_game_interface", 151, "04_09_base");
  const int lights = tb::occurrences(Runner::log(), "Message 7 (102) in script 04_02_bk.sc");
  struct Case {
    const char* what;
    int quarters;
  };
  const Case cases[] = {
      {"the last tile a quarter turn past home", 1},
      {"the last tile upside down", 2},
      {"the last tile a quarter turn short of home", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(turnTo(last, c.quarters));
    Runner::frames(3);
    EXPECT_FALSE(board().solved);
    EXPECT_FALSE(board().ended);
    EXPECT_EQ(Runner::var("game_progress"), progress);
    EXPECT_EQ(heard("interface", 20001), overs);
    EXPECT_EQ(heard("00_game_interface", 151, "04_09_base"), answers);
    EXPECT_EQ(tb::occurrences(Runner::log(), "Message 7 (102) in script 04_02_bk.sc"), lights);
  }
}

TEST_F(Wires, TheDealtBoardSolvedByItsClicksEndsOnceAndTurnsNoMore) {
  newGame();
  int needed = 0;
  for (const auto& t : board().tiles) needed += (4 - t.quarters) % 4;
  const size_t from = Runner::log().size();
  const int before = sounds();
  for (int n = 0; n < tiles(); ++n) {
    SCOPED_TRACE(tileName(n));
    while (board().tiles[n].quarters != 0) {
      EXPECT_FALSE(board().ended);
      click(n);
      ASSERT_TRUE(Runner::framesUntil([] { return board().turning == -1; }, 50));
    }
  }
  Runner::frames(2);
  EXPECT_TRUE(board().ended);
  EXPECT_EQ(sounds(), before + needed);
  EXPECT_EQ(Runner::var("game_progress"), 48);
  expectEndMessagesInOrder(from);
  EXPECT_EQ(heard("interface", 20001), 2);  // this ending and the skip's
  // Afterwards a click turns nothing, and a later step of the story stays.
  OptionServices::setVarI("game_progress", 51);
  Runner::notify("04_09_base", 201);
  Runner::notify("04_09_base", 151);
  Runner::notify("04_09_base", 301);
  Runner::frames(15);
  EXPECT_EQ(board().turning, -1);
  EXPECT_EQ(board().tiles[0].quarters, 0);
  EXPECT_EQ(Runner::var("game_progress"), 51);
  EXPECT_EQ(tb::occurrences(Runner::log(), "Message 7 (102) in script 04_02_bk.sc"), 2);
}

}  // namespace

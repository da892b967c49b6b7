// The ropes board of room 17 on location 1's fixture, with the pieces of the other puzzles
// beside it, in the test process at 50 frames a second of game clock: every piece script's
// numbers for its pointer events; ropes taken, joined, rehung and dropped with the real
// pointer and button (xdotool); the rope stretched between its pins; the pin lights; ticks
// outside the room; each layout's solution; the solved board's show and its single ending; a
// skip with a rope in hand.
// Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "Loc1Boards.h"
#include "PuzzleSupport.h"
#include "RopesBed.h"
#include "probes/Ropes.h"
#include "sc-hdr/family/MinigameMath.h"
#include "sc-hdr/tables/PuzzlePieces.h"
#include "sc-hdr/tables/Ropes.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using ropes_bed::board;
using ropes_bed::kHeldRope;
using ropes_bed::onTheBoard;
using ropes_bed::pieceName;
using ropes_bed::pinName;
using ropes_bed::realBase;
using ropes_bed::RealBase;
using ropes_bed::ropeName;
using ropes_bed::Ropes;
using tb::heard;
using Runner = tb::GameRunner;

// The notifies of `value` that a piece's base was handed in `log`, and all of them.
int baseHeard(const PuzzlePieceRow& r, const std::string& log, int value) {
  if (const RealBase* b = realBase(r.base))
    return tb::occurrences(log, "Message 7 (" + std::to_string(value) + ") in script " + b->script);
  return tb::occurrences(log, std::string("test_echo ") + r.base + ": notify " + std::to_string(value) + " from none");
}
int baseHeardAll(const PuzzlePieceRow& r, const std::string& log) {
  if (const RealBase* b = realBase(r.base)) return tb::occurrences(log, std::string(") in script ") + b->script);
  return tb::occurrences(log, std::string("test_echo ") + r.base + ": notify");
}

// The carried pieces' rule, step by step: a take, ticks of 0.05 s with their edges, and what
// is in hand after each step.
TEST(PickDrop, AQuickClickKeepsThePieceAndTheDroppingClickTakesNone) {
  struct Step {
    int offer;  // a piece's button-down number arrives (-1: a tick instead)
    bool press, release;
    int held, dropped;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"a release within the grace keeps the piece; the next press drops it",
       {{3, 0, 0, 3, -1}, {-1, 0, 0, 3, -1}, {-1, 0, 1, 3, -1}, {-1, 0, 0, 3, -1}, {-1, 1, 0, -1, 3}}},
      {"a release after the grace drops the piece",
       {{3, 0, 0, 3, -1},
        {-1, 0, 0, 3, -1},
        {-1, 0, 0, 3, -1},
        {-1, 0, 0, 3, -1},
        {-1, 0, 0, 3, -1},
        {-1, 0, 1, -1, 3}}},
      {"the click that dropped a piece takes none; the one after does",
       {{3, 0, 0, 3, -1}, {-1, 1, 0, -1, 3}, {5, 0, 0, -1, -1}, {-1, 0, 1, -1, -1}, {5, 0, 0, 5, -1}}},
      {"a release clears the dropped-by-this-click flag",
       {{2, 0, 0, 2, -1}, {-1, 1, 0, -1, 2}, {-1, 0, 1, -1, -1}, {4, 0, 0, 4, -1}}},
      {"a piece in hand is not swapped for another", {{2, 0, 0, 2, -1}, {4, 0, 0, 2, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    minigame::PickDrop pd;
    int n = 0;
    for (const Step& s : c.steps) {
      SCOPED_TRACE(n++);
      const int dropped = s.offer >= 0 ? (pd.offer(s.offer), -1) : pd.tick(0.05f, s.press, s.release);
      EXPECT_EQ(pd.held, s.held);
      EXPECT_EQ(dropped, s.dropped);
    }
  }
}

TEST_F(Ropes, EveryPieceSendsItsNumberPlusTheOffsetOfEachOfItsEvents) {
  for (const PuzzlePieceRow& r : kPuzzlePieces) {
    if (onTheBoard(r)) continue;
    SCOPED_TRACE(r.script);
    const size_t from = Runner::log().size();
    tb::pointOnto(pieceName(r));
    tb::clickHere();
    pointAway();
    Runner::frames(2);
    const std::string log = Runner::log().substr(from);
    int sent = 0;
    for (int offset : {r.down, r.up, r.focus, r.unfocus}) {
      if (offset == 0) continue;
      EXPECT_EQ(baseHeard(r, log, 7 + offset), 1) << offset;
      ++sent;
    }
    EXPECT_EQ(baseHeardAll(r, log), sent);
  }
}

TEST_F(Ropes, PinsTellTheBoardWhichPinIsUnderThePointer) {
  pointAtPin(3);
  pointAtPin(14);
  pointAway();
  EXPECT_EQ(board().takeStart, -1);
  EXPECT_NE(Runner::log().find("nPinIndex = 14"), std::string::npos);
}

TEST_F(Ropes, AClickOnAPinThenOnAPinOfTheOtherSideJoinsThemWithTheirRope) {
  const int sounds = heard("00_movies", 1018, "01_17_base");
  clickPin(2);
  // The rope in hand hangs from the pin and follows the pointer.
  EXPECT_EQ(board().hangingPin, 2);
  EXPECT_TRUE(ropeShown(kHeldRope));
  expectAt(bone(kHeldRope, "bone1"), board().pins[2]);
  pointAtPin(15);
  expectAt(bone(kHeldRope, "bone2"), board().pointer);
  tb::clickHere();
  EXPECT_EQ(board().hangingPin, -1);
  EXPECT_FALSE(ropeShown(kHeldRope));
  EXPECT_TRUE(ropeShown(2));
  EXPECT_EQ(board().joinedTo[2], 15);
  EXPECT_EQ(board().otherEnd[15], 2);
  expectAt(bone(2, "bone1"), board().pins[2]);
  expectAt(bone(2, "bone2"), board().pins[15]);
  const float dx = board().pins[2].x - board().pins[15].x, dz = board().pins[2].z - board().pins[15].z;
  EXPECT_NEAR(tb::firstUnit(ropeName(2))->getTextureUScale(), 128.0f / std::sqrt(dx * dx + dz * dz), 1e-5f);
  Runner::frames(2);
  EXPECT_EQ(heard("00_movies", 1018, "01_17_base"), sounds + 1);
}

TEST_F(Ropes, PressingAJoinedPinHangsTheRopeFromItsOtherEnd) {
  join(4, 12);
  // Pressed and released on the left end: the rope now hangs from the right pin.
  pointAtPin(4);
  ASSERT_TRUE(Runner::leftButton(true));
  EXPECT_EQ(board().joinedTo[4], -1);
  EXPECT_FALSE(ropeShown(4));
  EXPECT_EQ(board().hangingPin, 12);
  ASSERT_TRUE(Runner::leftButton(false));
  EXPECT_EQ(board().hangingPin, 12);
  expectAt(bone(kHeldRope, "bone1"), board().pins[12]);
  // Released over the empty board the rope is gone for good.
  pointAway();
  tb::clickHere();
  EXPECT_EQ(board().hangingPin, -1);
  EXPECT_FALSE(ropeShown(kHeldRope));
  EXPECT_EQ(board().otherEnd[12], -1);
  EXPECT_EQ(board().otherEnd[4], -1);
}

TEST_F(Ropes, ADragFromPinToPinJoinsThemOnRelease) {
  pointAtPin(17);
  ASSERT_TRUE(Runner::leftButton(true));
  pointAtPin(6);
  ASSERT_TRUE(Runner::leftButton(false));
  EXPECT_EQ(board().joinedTo[6], 17);
  EXPECT_EQ(board().hangingPin, -1);
}

TEST_F(Ropes, ARopeOfferedToAPinOfItsOwnSideRemovesThatPinsRopeAndIsDropped) {
  join(1, 11);
  clickPin(5);
  clickPin(1);
  EXPECT_EQ(board().hangingPin, -1);
  EXPECT_EQ(board().joinedTo[1], -1);
  EXPECT_EQ(board().joinedTo[5], -1);
  EXPECT_FALSE(ropeShown(1));
  EXPECT_FALSE(ropeShown(kHeldRope));
}

TEST_F(Ropes, ARightPinHoldsOneRope) {
  join(0, 19);
  join(3, 19);
  EXPECT_EQ(board().joinedTo[0], -1);
  EXPECT_FALSE(ropeShown(0));
  EXPECT_EQ(board().joinedTo[3], 19);
  EXPECT_EQ(board().otherEnd[19], 3);
}

TEST_F(Ropes, TheHeldRopeIsTurnedTowardThePointer) {
  // From left pin 5 to the pointer in each direction; d = pin - pointer on the board.
  struct Case {
    float dx, dz;  // pointer minus pin, board units
    float angle;   // the bones' turn about their third axis
  };
  const Case cases[] = {{150, 0, 0}, {-100, 0, 180}, {0, -150, -90}, {0, 150, 90}, {120, -120, -45}, {-90, 90, 135}};
  clickPin(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dz));
    pointOffPin(5, c.dx, c.dz);
    expectAt(bone(kHeldRope, "bone2"), board().pointer);
    float q[4];
    ObjectServices::eulerToQuaternion(vec3{90, 0, c.angle}, q);
    const Ogre::Quaternion want(q[0], q[1], q[2], q[3]);
    for (const char* b : {"bone1", "bone2"}) {
      const Ogre::Quaternion got = bone(kHeldRope, b)->getOrientation();
      // Pixels round the pointer: within a degree and a half.
      EXPECT_GT(std::abs(got.Dot(want)), std::cos(Ogre::Degree(0.75f).valueRadians())) << b;
    }
  }
  // A rope of length 0 hands the engine no NaN (PuzzleRopesZeroTest.cpp stretches one).
  EXPECT_FALSE(std::isnan(minigame::ropeAngle(1e-30f, 0.0f)));
  EXPECT_FALSE(std::isnan(minigame::ropeAngle(-3e-38f, 1e-38f)));
  // No pin under a press: attaching there leaves the rope in hand.
  pointAway();
  ASSERT_TRUE(Runner::leftButton(true));
  EXPECT_EQ(board().hangingPin, 5);
  EXPECT_TRUE(ropeShown(kHeldRope));
  for (int l = 0; l < 10; ++l) EXPECT_EQ(board().joinedTo[l], -1);
  ASSERT_TRUE(Runner::leftButton(false));
}

TEST_F(Ropes, OutsideTheRoomTheHeldRopeStaysAndTheButtonIsNotSeen) {
  clickPin(8);
  pointAway();
  const float x = bone(kHeldRope, "bone2")->getPosition().x;
  OptionServices::setVarI("cur_room", 1);
  ASSERT_TRUE(Runner::pointerTo(0.8f, 0.3f));
  tb::clickHere();
  Runner::frames(3);
  EXPECT_EQ(board().hangingPin, 8);
  EXPECT_EQ(bone(kHeldRope, "bone2")->getPosition().x, x);
  OptionServices::setVarI("cur_room", 17);
  Runner::frames(2);
  EXPECT_EQ(board().hangingPin, 8);
  EXPECT_NEAR(bone(kHeldRope, "bone2")->getPosition().x, board().pointer.x, 0.01f);
}

TEST_F(Ropes, ThePinLightsGlowUnderThePointerFlashOnARightJoinAndSpin) {
  // The pin under the pointer rises by 6 a second to 0.5; the others fall by 4 a second.
  pointAtPin(7);
  tb::expectGlowStepOf([] { return board().lights[7].alpha; }, 0.12f, 0.5f);
  Runner::frames(5);
  EXPECT_FLOAT_EQ(tb::manualColour("01_17_light1_08", Ogre::LBX_MODULATE), 0.5f);
  EXPECT_FLOAT_EQ(tb::manualColour("01_17_light1_09", Ogre::LBX_MODULATE), 0.0f);
  pointAway();
  tb::expectGlowStepOf([] { return board().lights[7].alpha; }, -0.08f, 0.0f);
  Runner::frames(10);
  EXPECT_FLOAT_EQ(tb::manualColour("01_17_light1_08", Ogre::LBX_MODULATE), 0.0f);
  // A join the layout wants flashes both pins' lights to 1; they hold and fade out.
  const int left = 0, right = 9 + kRopeLayouts[board().layout].solution[left];
  join(left, right);
  EXPECT_EQ(board().lights[left].state, 1);
  EXPECT_EQ(board().lights[right].state, 1);
  pointAway();
  ASSERT_GE(tb::msUntil([&] { return board().lights[right].alpha == 1.0f; }, 30), 0);
  ASSERT_TRUE(
      Runner::framesUntil([&] { return board().lights[left].state == 0 && board().lights[right].state == 0; }, 150));
  EXPECT_FLOAT_EQ(tb::manualColour("01_17_light1_01", Ogre::LBX_MODULATE), 0.0f);
  // A join that the layout does not want lights nothing.
  join(1, 9 + kRopeLayouts[board().layout].solution[1] == 10 ? 11 : 10);
  EXPECT_EQ(board().lights[1].state, 0);
  // 150 degrees a second about the lights' own axis.
  const float before = board().lights[4].angle;
  Runner::frames(10);
  EXPECT_NEAR(std::fmod(board().lights[4].angle - before + 360.0f, 360.0f), 30.0f, 0.01f);
  // The node's turn, compared as an orientation: read back as angles a turn past 90 degrees
  // comes as another set of three.
  float q[4];
  ObjectServices::eulerToQuaternion(vec3{0, board().lights[4].angle, 0}, q);
  const Ogre::Quaternion want(q[0], q[1], q[2], q[3]);
  EXPECT_GT(std::abs(Runner::object("01_17_pl_05")->node->getOrientation().Dot(want)),
            std::cos(Ogre::Degree(0.05f).valueRadians()));
}

TEST_F(Ropes, ANewGameDrawsALayoutAndPaintsItsClues) {
  for (int draws = 0; draws < 50; ++draws) {
    Runner::notify("01_17_base", 151);
    Runner::frame();
    const int layout = board().layout;
    ASSERT_GE(layout, 0);
    ASSERT_LT(layout, 3);
    const RopeLayout& t = kRopeLayouts[layout];
    EXPECT_EQ(entity("01_17_reelL_01")->getSubEntity(0)->getMaterialName(),
              "01_17_reel_" + std::string(t.reels[0][0] < 10 ? "0" : "") + std::to_string(t.reels[0][0]));
    EXPECT_EQ(entity("01_17_reelR_10")->getSubEntity(0)->getMaterialName(),
              "01_17_reel_" + std::string(t.reels[1][9] < 10 ? "0" : "") + std::to_string(t.reels[1][9]));
    char seg[32];
    std::snprintf(seg, sizeof seg, "01_17_rope3R_%02d", t.segments[2][1][0]);
    EXPECT_EQ(entity(seg)->getSubEntity(0)->getMaterialName(), "01_17_rope3_02");
  }
}

// Near misses of the layout dealt: the layout's own joins with the smallest change the board
// allows. None of them shows the board solved, sounds its ending, answers the scenario or
// marks the board done, and the board plays on.
TEST_F(Ropes, ANearMissOfTheLayoutsSolutionIsNotSolved) {
  Runner::notify("01_17_base", 151);
  Runner::frame();
  const RopeLayout& layout = kRopeLayouts[board().layout];
  struct Case {
    const char* what;
    int leftOut;       // a left pin left unjoined (-1 none)
    int swapA, swapB;  // two left pins whose right pins are swapped (-1 none)
    int offeredTo;     // the left pin that the left-out pin's rope is then offered to (-1 none)
  };
  const Case cases[] = {
      {"the first rope left out", 0, -1, -1, -1},
      {"the last rope left out", 9, -1, -1, -1},
      {"the first two ropes' right pins swapped", -1, 0, 1, -1},
      {"the last two ropes' right pins swapped", -1, 8, 9, -1},
      {"the last rope offered to a left pin", 9, -1, -1, 8},
  };

  const int answers = heard("00_game_interface", 151, "01_17_base");
  const int overs = heard("interface", 20001);
  const int progress = Runner::var("game_progress");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int solved = heard("00_movies", 6001, "01_17_base");
    for (int l = 0; l < 10; ++l) {
      if (l == c.leftOut) continue;
      const int partner = l == c.swapA ? c.swapB : l == c.swapB ? c.swapA : l;
      const int r = 9 + layout.solution[partner];
      Runner::notify("01_17_base", 101 + l);
      Runner::frame();
      ASSERT_TRUE(Runner::leftButton(true));
      Runner::notify("01_17_base", 201 + l);
      Runner::notify("01_17_base", 101 + r);
      Runner::frame();
      ASSERT_TRUE(Runner::leftButton(false));
      Runner::notify("01_17_base", 201 + r);
      Runner::frame();
      ASSERT_EQ(board().joinedTo[l], r) << l;
    }
    if (c.offeredTo != -1) {
      // Offered to a pin of its own side, the rope is dropped and takes that pin's rope away.
      Runner::notify("01_17_base", 101 + c.leftOut);
      Runner::frame();
      ASSERT_TRUE(Runner::leftButton(true));
      Runner::notify("01_17_base", 201 + c.leftOut);
      Runner::notify("01_17_base", 101 + c.offeredTo);
      Runner::frame();
      ASSERT_TRUE(Runner::leftButton(false));
      Runner::notify("01_17_base", 201 + c.offeredTo);
      Runner::frame();
      EXPECT_EQ(board().hangingPin, -1);
      EXPECT_EQ(board().joinedTo[c.leftOut], -1);
      EXPECT_EQ(board().joinedTo[c.offeredTo], -1);
    }
    Runner::frames(3);
    EXPECT_FALSE(board().showingSolved);
    EXPECT_FALSE(board().ended);
    EXPECT_EQ(heard("00_movies", 6001, "01_17_base"), solved);
    EXPECT_EQ(heard("00_game_interface", 151, "01_17_base"), answers);
    EXPECT_EQ(heard("interface", 20001), overs);
    EXPECT_EQ(Runner::var("01_17_base_done"), 0);
    EXPECT_EQ(Runner::var("game_progress"), progress);
    ASSERT_NO_FATAL_FAILURE(clearBoard());
  }
}

// A skip with a rope in hand. It runs before the solved board; the set-up of the test after
// it deals a fresh board.
TEST_F(Ropes, ASkipEndsTheBoardAtOnceWithTheRopeInHand) {
  const int overs = heard("interface", 20001);
  const int answers = heard("00_game_interface", 151, "01_17_base");
  Runner::notify("01_17_base", 101);
  Runner::frame();
  tb::clickHere();
  ASSERT_EQ(board().hangingPin, 0);
  Ogre::Entity* held = entity("01_17_rope_11");
  ASSERT_TRUE(held->getVisible());
  Runner::notify("01_17_base", 301);
  Runner::frame();
  EXPECT_EQ(Runner::var("01_17_base_done"), 1);
  Runner::frame();
  EXPECT_EQ(heard("00_game_interface", 151, "01_17_base"), answers + 1);
  EXPECT_EQ(heard("interface", 20001), overs + 1);
  // The rope stays where it was; the pointer no longer moves it.
  const Ogre::Vector3 end = held->getSkeleton()->getBone("bone2")->getPosition();
  ASSERT_TRUE(Runner::pointerTo(0.2f, 0.2f));
  tb::clickHere();
  Runner::frames(3);
  EXPECT_TRUE(held->getVisible());
  EXPECT_EQ(held->getSkeleton()->getBone("bone2")->getPosition(), end);
  EXPECT_EQ(board().hangingPin, 0);
  Runner::notify("01_17_base", 301);
  Runner::frames(2);
  EXPECT_EQ(heard("00_game_interface", 151, "01_17_base"), answers + 1);
  EXPECT_EQ(Runner::var("game_progress"), 5);
}

// A layout's solution joined rope by rope; true when the board then shows itself solved.
bool solvedBy(int solutionOf) {
  for (int l = 0; l < 10; ++l) {
    const int r = 9 + kRopeLayouts[solutionOf].solution[l];
    Runner::notify("01_17_base", 101 + l);
    Runner::frame();
    if (!Runner::leftButton(true)) return false;
    Runner::notify("01_17_base", 201 + l);
    Runner::notify("01_17_base", 101 + r);
    Runner::frame();
    if (!Runner::leftButton(false)) return false;
    Runner::notify("01_17_base", 201 + r);
    Runner::frame();
    if (board().showingSolved) return l == 9;
  }
  return false;
}

TEST_F(Ropes, EachLayoutTakesItsOwnSolutionOnlyAndTheSolvedBoardEndsOnce) {
  const int answers = heard("00_game_interface", 151, "01_17_base");
  ASSERT_TRUE(Runner::pointerTo(0.5f, 0.02f));
  Runner::frames(2);
  // Other layouts' solutions are not this layout's.
  for (int layout = 0; layout < 3; ++layout) {
    for (int draws = 0; draws < 200 && board().layout != layout; ++draws) {
      Runner::notify("01_17_base", 151);
      Runner::frame();
    }
    ASSERT_EQ(board().layout, layout);
    for (int other = 0; other < 3; ++other) {
      if (other == layout) continue;
      SCOPED_TRACE(std::to_string(layout) + " with the solution of " + std::to_string(other));
      EXPECT_FALSE(solvedBy(other));
      ASSERT_NO_FATAL_FAILURE(clearBoard());
      ASSERT_TRUE(Runner::pointerTo(0.5f, 0.02f));
      Runner::frames(2);
    }
  }
  // The last layout drawn is solved by its own table.
  const int start = heard("00_movies", 6001, "01_17_base");
  ASSERT_TRUE(solvedBy(board().layout));
  const int clock = g_frame.gameClock;
  Runner::frame();
  EXPECT_EQ(heard("00_movies", 6001, "01_17_base"), start + 1);
  // Every light rises to full and stays lit (one already there after a flash).
  for (const auto& l : board().lights) EXPECT_TRUE(l.state == 4 || l.state == -1) << l.state;
  // During the show the pointer is ignored: a click on a joined pin takes no rope.
  ASSERT_TRUE(Runner::leftButton(true));
  Runner::notify("01_17_base", 101);
  ASSERT_TRUE(Runner::leftButton(false));
  EXPECT_EQ(board().hangingPin, -1);
  EXPECT_EQ(heard("00_game_interface", 151, "01_17_base"), answers);
  Runner::frames(20);
  for (const auto& l : board().lights) EXPECT_EQ(l.state, -1);
  const int overs = heard("interface", 20001);
  ASSERT_TRUE(Runner::framesUntil([&] { return heard("interface", 20001) == overs + 1; }, 250));
  EXPECT_NEAR(g_frame.gameClock - clock, 4000, 200);
  EXPECT_EQ(heard("00_game_interface", 151, "01_17_base"), answers + 1);
  EXPECT_EQ(Runner::var("01_17_base_done"), 1);
  EXPECT_EQ(board().hovered, -1);
  // A solved board stays solved: a skip, a new game and the pins are ignored from now on.
  const int layout = board().layout;
  const int lines = tb::occurrences(Runner::log(), "nPinIndex = ");
  Runner::notify("01_17_base", 301);
  Runner::notify("01_17_base", 151);
  Runner::notify("01_17_base", 103);
  Runner::frames(3);
  tb::clickHere();
  Runner::frames(3);
  EXPECT_EQ(heard("00_game_interface", 151, "01_17_base"), answers + 1);
  EXPECT_EQ(heard("interface", 20001), overs + 1);
  EXPECT_EQ(board().layout, layout);
  EXPECT_EQ(board().hovered, -1);
  EXPECT_EQ(board().hangingPin, -1);
  // Its log line still follows every notify.
  EXPECT_EQ(tb::occurrences(Runner::log(), "nPinIndex = "), lines + 3);
  for (int l = 0; l < 10; ++l) EXPECT_TRUE(board().ropeDone[l]);
}

}  // namespace

// The gears board of room 11 on location 2's fixture, in the test process at 50 frames a
// second of game clock: gears carried with the real pointer and button (xdotool) onto free,
// taken and missed pegs; falls and bounces on the floor; the walls while a gear is in hand;
// the skip; six right drops, the five seconds of turning and the way out of the room, asked
// again on every tick of the room until the room changes. Real Ogre with the GL render
// system in a real X window.
#include "GameRunner.h"
#include "PuzzleReload.h"
#include "PuzzleSupport.h"
#include "TestSupport.h"
#include "probes/Loc23.h"
#include "sc-hdr/tables/Gears.h"
#include "services/OptionServices.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

std::string gearName(int k) { return tb::pieceName("02_11_gear%02d", k); }

int sounds(int id) { return heard("00_movies", id, "02_11_rectbk"); }
int exits() { return heard("01_cam_move", 80101); }
int overs() { return heard("interface", 20001); }

class Gears : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tb::startOnPuzzleRoom(s_dir, "loc2_gears", 2, 11, {"00_game_interface", "00_movies", "01_cam_move", "interface"});
  }
  void SetUp() override {
    // Every test starts on the board as the scene starts it, nothing in hand: the start
    // scene loaded again.
    tb::reloadPuzzleRoom(2, 11);
    OptionServices::setVarI("cur_room", 11);
    Runner::frames(2);
    ASSERT_EQ(board().gears.size(), static_cast<size_t>(kGearCount));
  }

  static readout::GearsBoard board() {
    readout::GearsBoard b = readout::gearsBoard().value_or(readout::GearsBoard{});
    b.gears.resize(kGearCount);
    b.pegs.resize(kGearCount);
    return b;
  }
  static readout::BoardGear gear(int k) { return board().gears[k]; }
  static readout::BoardPeg peg(int p) { return board().pegs[p]; }
  static int queueOf(int k) { return g_app.sceneMgr->getEntity(gearName(k))->getRenderQueueGroup(); }
  // Gear k taken with a click and dropped with a click where it then lies at (x, z).
  static void carry(int k, float x, float z) {
    tb::takeByClick(gearName(k));
    ASSERT_EQ(board().held, k);
    tb::dropByClick(gear(k).pos.x, gear(k).pos.z, x, z);
    ASSERT_EQ(board().held, -1);
  }
  // Gear k taken with a click at a point of it that the gears in front of it leave free:
  // the pointer goes out from its middle until the game has the gear under it.
  static void takeUncovered(int k) {
    CGameObject* o = Runner::object(gearName(k));
    const readout::BoardGear g = gear(k);
    for (float r = 0; r < g.radius; r += 15) {
      for (int a = 0; a < 8; ++a) {
        const float t = static_cast<float>(a) * 0.785398f;
        ASSERT_TRUE(tb::pointAtBoard(g.pos.x + r * std::cos(t), g.pos.z + r * std::sin(t)));
        if (Runner::framesUntil([&] { return g_app.hovered == o; }, 3)) {
          tb::clickHere();
          return;
        }
      }
    }
    FAIL() << "no point of " << gearName(k) << " can be pointed at";
  }
  // Gear k carried onto peg p as a test's starting point.
  static void seat(int k, int p) {
    takeUncovered(k);
    ASSERT_EQ(board().held, k);
    tb::dropByClick(gear(k).pos.x, gear(k).pos.z, peg(p).pos.x, peg(p).pos.z);
    ASSERT_EQ(board().held, -1);
    ASSERT_EQ(gear(k).peg, p);
    ASSERT_EQ(peg(p).gear, k);
    Runner::frames(2);
  }
  static bool resting(int k) { return !gear(k).falling && gear(k).pos.z == gear(k).radius + kGearFloor; }

  static kt::TempDir* s_dir;
};
kt::TempDir* Gears::s_dir = nullptr;

TEST_F(Gears, AGearSnapsOntoTheFirstFreePegWithin25AndFallsOtherwise) {
  EXPECT_EQ(tb::occurrences(Runner::problems(), "02_11_"), 0) << Runner::problems();
  struct Case {
    const char* what;
    int gear;
    int near;      // the peg dropped near
    float dx, dz;  // off that peg
    int takenBy;   // a gear already on that peg, or -1
    int peg;       // where the gear ends, -1 falling
  };
  const Case cases[] = {
      {"its own peg", 5, 5, 0, 0, -1, 5},
      {"24 off its own peg", 5, 5, 24, 0, -1, 5},
      {"15, 20 off: 25 away", 5, 5, 15, 20, -1, -1},
      {"another free peg", 5, 3, -10, 10, -1, 3},
      {"its own peg, taken", 5, 5, 0, 0, 2, -1},
      {"another peg, taken", 4, 0, 5, 5, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (c.takenBy >= 0) seat(c.takenBy, c.near);
    const int snaps = sounds(2004);
    const vec3 p = peg(c.near).pos;
    tb::takeByClick(gearName(c.gear));
    ASSERT_EQ(board().held, c.gear);
    EXPECT_EQ(queueOf(c.gear), 90);
    tb::dropByClick(gear(c.gear).pos.x, gear(c.gear).pos.z, p.x + c.dx, p.z + c.dz);
    ASSERT_EQ(board().held, -1);
    Runner::frames(2);
    EXPECT_EQ(gear(c.gear).peg, c.peg);
    if (c.peg >= 0) {
      EXPECT_EQ(peg(c.peg).gear, c.gear);
      EXPECT_EQ(gear(c.gear).pos.x, peg(c.peg).pos.x);
      EXPECT_EQ(gear(c.gear).pos.z, peg(c.peg).pos.z);
      EXPECT_EQ(Runner::object(gearName(c.gear))->node->getPosition().x, peg(c.peg).pos.x);
      EXPECT_EQ(sounds(2004), snaps + 1);
      EXPECT_EQ(queueOf(c.gear), c.gear + 1);
    } else {
      EXPECT_EQ(sounds(2004), snaps);
      EXPECT_EQ(queueOf(c.gear), c.gear + 7);
      ASSERT_TRUE(Runner::framesUntil([&] { return resting(c.gear); }, 200));
    }
    if (c.takenBy >= 0) {
      EXPECT_EQ(peg(c.near).gear, c.takenBy);
    }
  }
}

TEST_F(Gears, NumbersOfNoGearTakeNothing) {
  for (int n : {100, 107, 0, 201}) {
    Runner::notify("02_11_rectbk", n);
    Runner::frame();
    EXPECT_EQ(board().held, -1) << n;
  }
  EXPECT_EQ(exits(), 0);
}

TEST_F(Gears, TakingAGearOffAPegFreesThePeg) {
  carry(5, peg(3).pos.x, peg(3).pos.z);
  ASSERT_EQ(gear(5).peg, 3);
  // Taken again from the wrong peg, the peg is free for gear 3.
  tb::takeByClick(gearName(5));
  ASSERT_EQ(board().held, 5);
  EXPECT_EQ(gear(5).peg, -1);
  EXPECT_EQ(peg(3).gear, -1);
  tb::dropByClick(gear(5).pos.x, gear(5).pos.z, 800, -500);
  carry(3, peg(3).pos.x, peg(3).pos.z);
  EXPECT_EQ(gear(3).peg, 3);
}

TEST_F(Gears, ADroppedGearFallsAndBouncesUntilItLandsSlowerThan300) {
  struct Case {
    const char* what;
    float z;  // where the gear is let go
    bool bounces;
  };
  const Case cases[] = {{"high", -200, true}, {"just above the floor", -614 + 53 + 8, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int bounces = sounds(2003);
    carry(5, 700, c.z);
    if (c.bounces) {
      EXPECT_EQ(gear(5).falling, 1);
    }
    int landings = 0;
    float before = gear(5).fallSpeed;
    ASSERT_TRUE(Runner::framesUntil(
        [&] {
          // A bounce turns the speed upward.
          if (gear(5).fallSpeed < 0 && before >= 0) ++landings;
          before = gear(5).fallSpeed;
          EXPECT_GE(gear(5).pos.z, gear(5).radius + kGearFloor);
          return !gear(5).falling;
        },
        500));
    Runner::frames(2);
    EXPECT_TRUE(resting(5));
    EXPECT_EQ(gear(5).fallSpeed, 0.0f);
    EXPECT_EQ(Runner::object(gearName(5))->node->getPosition().z, 53 + kGearFloor);
    EXPECT_EQ(sounds(2003) - bounces, landings);
    EXPECT_EQ(landings > 0, c.bounces) << landings;
  }
}

TEST_F(Gears, TheWallsHoldEveryGearOnlyWhileOneIsInHand) {
  // The largest gear on peg 2 (250, -245) reaches above the ceiling; a gear outside the
  // walls stays there while nothing is in hand.
  seat(0, 2);
  Runner::frames(3);
  EXPECT_EQ(gear(0).pos.x, 250.0f);
  EXPECT_EQ(gear(0).pos.z, -245.0f);
  EXPECT_GT(gear(0).pos.z + gear(0).radius, kGearCeiling);
  tb::takeByClick(gearName(5));
  ASSERT_EQ(board().held, 5);
  // With a gear in hand every gear is put inside, on a peg or not.
  EXPECT_EQ(gear(0).pos.x, 250.0f);
  EXPECT_EQ(gear(0).pos.z, -143.0f - 108);
  EXPECT_EQ(gear(0).peg, 2);
  // The gear in hand stops at the right wall and the floor however far the pointer goes,
  // and at the left wall.
  ASSERT_TRUE(tb::movePointerBy(200, -100));
  EXPECT_EQ(gear(5).pos.x, 902.0f - 53);
  EXPECT_EQ(gear(5).pos.z, -614.0f + 53);
  ASSERT_TRUE(tb::movePointerBy(-150, 0));
  EXPECT_EQ(gear(5).pos.x, 902.0f - 53 - 150);
  ASSERT_TRUE(tb::movePointerBy(-600, 0));
  EXPECT_EQ(gear(5).pos.x, 122.0f + 53);
  tb::clickHere();
}

// A skip, before the solved board: it sends the way out at once and leaves the board; the
// next test has the board dealt afresh.
TEST_F(Gears, ASkipSendsTheWayOutAtOnce) {
  tb::takeByClick(gearName(5));
  const int out = exits(), over = overs();
  Runner::notify("02_11_rectbk", 301);
  Runner::frames(2);
  EXPECT_EQ(exits(), out + 1);
  EXPECT_EQ(overs(), over + 1);
  // The gear in hand stays where it is; gears and skips are no longer heard.
  const vec3 at = gear(5).pos;
  ASSERT_TRUE(tb::movePointerBy(-60, 40));
  Runner::notify("02_11_rectbk", 301);
  Runner::notify("02_11_rectbk", 103);
  Runner::frames(3);
  EXPECT_EQ(gear(5).pos.x, at.x);
  EXPECT_EQ(board().held, 5);
  EXPECT_EQ(exits(), out + 1);
  EXPECT_EQ(board().solved, 0);
  tb::clickHere();
}

// A gear in hand follows the pointer 1:1 on the screen: the board shows a unit as a pixel.
TEST_F(Gears, AGearInHandTravelsOnTheScreenAsFarAsThePointer) {
  tb::takeByClick(gearName(5));
  ASSERT_EQ(board().held, 5);
  tb::expectFollowsPointer(gearName(5), {{-120, 0}, {0, -90}, {150, 60}, {-40, 30}}, 1.5f);
  tb::clickHere();
}

// Near misses on one board: five gears on their pegs and the sixth left out, dropped just out
// of its peg's reach, dropped on a taken peg, or two gears on each other's pegs. The board is
// never solved: no turning, no sound of it and no way out of the room.
TEST_F(Gears, FiveGearsInPlaceAndTheSixthOffItsPegSolveNothing) {
  constexpr int kLast = 0;  // the gear at the back, carried last
  for (int k = kGearCount - 1; k > kLast; --k) {
    SCOPED_TRACE(k);
    carry(k, peg(k).pos.x, peg(k).pos.z);
    ASSERT_EQ(gear(k).peg, k);
  }
  const int solvedSounds = sounds(2005), out = exits(), over = overs();
  // Each step carries gear `gear` (taken where the gears in front leave it free) to `dx`,
  // `dz` off the peg `peg`; `nearMiss` names the board it leaves, to be checked, or is null.
  struct Step {
    int gear, peg;
    float dx, dz;
    const char* nearMiss;
  };
  const Step steps[] = {
      {-1, 0, 0, 0, "five on their pegs, the sixth on the floor"},
      {kLast, kLast, 25, 0, "the sixth dropped 25 right of its peg"},
      {kLast, kLast, 0, -25, "the sixth dropped 25 below its peg"},
      {kLast, kLast, 18, 18, "the sixth dropped 18 off its peg either way"},
      {kLast, 1, 0, 0, "the sixth dropped on the taken peg of gear 2"},
      {1, kLast, 0, 0, nullptr},
      {kLast, 1, 0, 0, "gears 1 and 2 on each other's pegs"},
  };
  for (const Step& s : steps) {
    if (s.gear >= 0) {
      takeUncovered(s.gear);
      ASSERT_EQ(board().held, s.gear);
      tb::dropByClick(gear(s.gear).pos.x, gear(s.gear).pos.z, peg(s.peg).pos.x + s.dx, peg(s.peg).pos.z + s.dz);
      ASSERT_EQ(board().held, -1);
    }
    ASSERT_TRUE(Runner::framesUntil(
        [] {
          for (int k = 0; k < kGearCount; ++k)
            if (gear(k).falling) return false;
          return true;
        },
        300));
    if (!s.nearMiss) continue;
    SCOPED_TRACE(s.nearMiss);
    Runner::frames(3);
    EXPECT_EQ(board().solved, 0);
    EXPECT_EQ(sounds(2005), solvedSounds);
    EXPECT_EQ(exits(), out);
    EXPECT_EQ(overs(), over);
    EXPECT_EQ(Runner::var("cur_room"), 11);
    for (int k = 0; k < kGearCount; ++k) EXPECT_EQ(gear(k).angle, 0.0f) << k;
  }
  EXPECT_EQ(gear(kLast).peg, 1);
  EXPECT_EQ(gear(1).peg, kLast);
}

TEST_F(Gears, SixRightDropsTurnTheGearsForFiveSecondsThenTheCameraLeavesOnEveryTick) {
  const int solvedSounds = sounds(2005);
  // The front gears first: each one's middle lies on the gears behind it.
  for (int k = kGearCount - 1; k >= 0; --k) {
    SCOPED_TRACE(k);
    carry(k, peg(k).pos.x, peg(k).pos.z);
    EXPECT_EQ(gear(k).peg, k);
  }
  ASSERT_EQ(board().solved, 1);
  const int out = exits(), over = overs();
  Runner::frame();
  EXPECT_EQ(sounds(2005), solvedSounds + 1);
  // The pointer and the gears are no longer heard.
  Runner::notify("02_11_rectbk", 101);
  tb::clickHere();
  EXPECT_EQ(board().held, -1);
  EXPECT_EQ(gear(0).peg, 0);
  // The gears turn at their own speeds from the solving tick on, so their angle tells the
  // time since then.
  const float angle = gear(4).angle;
  Runner::frames(10);
  EXPECT_NEAR(gear(4).angle - angle, 20.8f * 10 * 0.02f, 1e-3f);
  EXPECT_NEAR(gear(1).angle / gear(4).angle, -12.2f / 20.8f, 1e-4f);
  ASSERT_GE(tb::msUntil([&] { return exits() > out; }, 400), 0);
  // Five seconds after the solving tick, within two frames.
  EXPECT_NEAR(gear(4).angle, 20.8f * 5.0f, 20.8f * 0.04f);
  // The stand-in camera manager leaves the room as it is: asked again on every tick (the
  // menus hear theirs a frame after it is sent).
  Runner::frames(3);
  EXPECT_EQ(exits(), out + 4);
  EXPECT_EQ(overs(), over + 3);
  // Elsewhere nothing is asked; back in room 11 at once again.
  OptionServices::setVarI("cur_room", 2);
  Runner::frames(5);
  EXPECT_EQ(exits(), out + 4);
  EXPECT_EQ(overs(), over + 4);
  OptionServices::setVarI("cur_room", 11);
  Runner::frame();
  EXPECT_EQ(exits(), out + 5);
  // Skips and gears change nothing; the board sets no game variable.
  Runner::notify("02_11_rectbk", 301);
  Runner::notify("02_11_rectbk", 102);
  OptionServices::setVarI("cur_room", 2);
  Runner::frames(3);
  EXPECT_EQ(exits(), out + 5);
  EXPECT_EQ(board().held, -1);
  EXPECT_EQ(Runner::var("game_progress"), 20);
  EXPECT_EQ(heard("00_game_interface", 151, "02_11_rectbk"), 0);
}

}  // namespace

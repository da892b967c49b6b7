// The assembly board of room 6 on location 3's fixture, in the test process at 50 frames a
// second of game clock: parts dragged with the real pointer and button (xdotool), a board
// unit showing as 1.19 pixels; drops in reach and out of it, refused while the part on top
// is in, the glides in at 100 units a second and home at 1000, several at once; a part
// taken out of its place; the click without movement; every part in, the five seconds of
// swinging with the pointer off and the way out; the skip; an ended board. Real Ogre with
// the GL render system in a real X window.
#include "GameRunner.h"
#include "PuzzleSupport.h"
#include "TestSupport.h"
#include "loc2/PuzzleReload.h"
#include "probes/Loc23.h"
#include "sc-hdr/tables/Assembly.h"
#include "services/OptionServices.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using tb::heard;
using Runner = tb::GameRunner;
using Move = readout::PartMove;

constexpr float kIn = 100.0f, kHome = 1000.0f;  // units a second
// The parts but the last (part 11) and the hidden one, those under others first.
constexpr int kPutInOrder[] = {0, 3, 4, 5, 2, 7, 1, 6, 9};

std::string partName(int k) { return tb::pieceName("03_06_part%02d", k); }

int placedSounds() { return heard("00_movies", 3012, "03_06_base"); }
int swingSounds() { return heard("00_movies", 3010, "03_06_base"); }
int exits() { return heard("01_cam_move", 80201, "03_06_base"); }
int overs() { return heard("interface", 20001); }

class Assembly : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tb::startOnPuzzleRoom(s_dir, "loc3_assembly", 3, 6, {"00_game_interface", "01_cam_move", "00_movies", "interface"},
                          11);
  }
  void SetUp() override {
    // Every test starts on the board as the scene starts it, nothing in hand: the start
    // scene loaded again.
    tb::reloadPuzzleRoom(3, 6);
    OptionServices::setVarI("cur_room", 6);
    Runner::frames(2);
    ASSERT_EQ(board().parts.size(), static_cast<size_t>(kAssemblyPartCount));
  }

  static readout::AssemblyBoard board() {
    readout::AssemblyBoard b = readout::assemblyBoard().value_or(readout::AssemblyBoard{});
    b.parts.resize(kAssemblyPartCount);
    return b;
  }
  static readout::AssemblyPart part(int k) { return board().parts[k]; }
  static Ogre::Vector3 nodeAt(int k) { return Runner::object(partName(k))->node->getPosition(); }
  static int queueOf(int k) { return g_app.sceneMgr->getEntity(partName(k))->getRenderQueueGroup(); }
  static float distance(const vec3& a, const vec3& b) { return std::hypot(b.x - a.x, b.z - a.z); }

  // Part k pressed with the real button; true when it is in hand then.
  static bool take(int k) {
    tb::pointOnto(partName(k));
    return Runner::leftButton(true) && board().held == k;
  }
  // The pointer moved, with the button held, so that the part in hand lies at (x, z); the
  // board point it then lies at, from the pixels the pointer went.
  static vec3 dragTo(int k, float x, float z) {
    const vec3 from{part(k).pos.x + part(k).offset.x, 0, part(k).pos.z + part(k).offset.z};
    const int dx = static_cast<int>(std::lround((x - from.x) * kAssemblyPixelsPerUnit));
    const int dy = static_cast<int>(std::lround(-(z - from.z) * kAssemblyPixelsPerUnit));
    EXPECT_TRUE(Runner::pointerToPixel(tb::pointerPixelX() + dx, tb::pointerPixelY() + dy));
    return vec3{from.x + dx / kAssemblyPixelsPerUnit, 0, from.z - dy / kAssemblyPixelsPerUnit};
  }
  // Part k dragged to (x, z) and let go there: the point it was let go at.
  static vec3 drop(int k, float x, float z) {
    EXPECT_TRUE(take(k)) << partName(k);
    const vec3 at = dragTo(k, x, z);
    EXPECT_TRUE(Runner::leftButton(false));
    EXPECT_EQ(board().held, -1);
    return at;
  }
  // Part k dragged onto its place and settled there.
  static void putIn(int k) {
    drop(k, part(k).target.x, part(k).target.z);
    ASSERT_TRUE(Runner::framesUntil([&] { return part(k).move == Move::kAtRest; }, 50));
    ASSERT_TRUE(part(k).placed) << partName(k);
  }
  // One frame of a gliding part k goes `speed` × the frame toward `goal`, and the rest of
  // its way takes the time that speed gives; then it lies at the goal.
  static void expectGlide(int k, const vec3& goal, float speed) {
    ASSERT_NE(part(k).move, Move::kAtRest);
    const vec3 before = part(k).pos;
    Runner::frame();
    const float step = speed * tb::kFrameSeconds;
    const float left = distance(before, goal);
    if (left > step) {
      EXPECT_NEAR(distance(before, part(k).pos), step, 1e-3f);
      EXPECT_NEAR(distance(part(k).pos, goal), left - step, 1e-3f);
    }
    const float rest = distance(part(k).pos, goal);
    const int ms = tb::msUntil([&] { return part(k).move == Move::kAtRest; }, 200);
    ASSERT_GE(ms, 0);
    EXPECT_NEAR(ms, rest / speed * 1000.0f, 21.0f);
    EXPECT_EQ(nodeAt(k), Ogre::Vector3(goal.x, 0, goal.z));
    // What it sent on the way is heard.
    Runner::frame();
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* Assembly::s_dir = nullptr;

TEST_F(Assembly, ThePartsStartAtTheirPlacesAndTheNinthHiddenAndIn) {
  EXPECT_EQ(tb::occurrences(Runner::problems(), "03_06_"), 0) << Runner::problems();
  for (int k = 0; k < kAssemblyPartCount; ++k) {
    EXPECT_EQ(nodeAt(k), Ogre::Vector3(kAssemblyParts[k].startX, 0, kAssemblyParts[k].startZ)) << partName(k);
    EXPECT_EQ(part(k).placed, k == kAssemblyHiddenPart ? 1 : 0) << partName(k);
  }
  EXPECT_FALSE(g_app.sceneMgr->getEntity(partName(kAssemblyHiddenPart))->isVisible());
  EXPECT_TRUE(g_app.sceneMgr->getEntity(partName(0))->isVisible());
  // Numbers of no part take nothing.
  for (int n : {100, 112, 151, 201}) {
    Runner::notify("03_06_base", n);
    Runner::frame();
    EXPECT_EQ(board().held, -1) << n;
  }
}

TEST_F(Assembly, ADropInReachAndAllowedGlidesInAndAnyOtherGlidesHome) {
  struct Case {
    const char* what;
    int part;
    std::vector<int> in;  // parts in their places before the drop
    float dx, dz;         // the drop off the part's place
    bool goesIn;
  };
  const Case cases[] = {
      {"near its place", 1, {}, 10, -10, true},
      {"20, 20 off", 2, {}, 20, 20, true},
      {"31 off", 2, {}, 0, -31, false},
      {"far off", 9, {}, -250, 200, false},
      {"part 1 near its place with part 2 in", 0, {1}, 10, 10, false},
      {"part 4 near its place with part 7 in", 3, {6}, 10, -5, false},
      {"part 4 with another part than 7 in", 3, {1}, 10, -5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    for (int o : c.in) putIn(o);
    const int sounds = placedSounds();
    const vec3 at = drop(c.part, part(c.part).target.x + c.dx, part(c.part).target.z + c.dz);
    EXPECT_EQ(part(c.part).move, c.goesIn ? Move::kToTarget : Move::kToStart);
    // It went from where it was let go.
    const vec3 goal = c.goesIn ? part(c.part).target : part(c.part).start;
    EXPECT_LE(distance(part(c.part).pos, goal), distance(at, goal) + 1e-3f);
    expectGlide(c.part, goal, c.goesIn ? kIn : kHome);
    EXPECT_EQ(part(c.part).placed, c.goesIn ? 1 : 0);
    EXPECT_EQ(placedSounds(), sounds + (c.goesIn ? 1 : 0));
    EXPECT_EQ(queueOf(c.part), c.part + 13);
    for (int o : c.in) {
      EXPECT_EQ(part(o).placed, 1);
      EXPECT_EQ(queueOf(o), o + 2);
    }
  }
  EXPECT_EQ(swingSounds(), 0);
}

TEST_F(Assembly, APartTakenOutOfItsPlaceIsOutAndLetsTheOneUnderItIn) {
  putIn(1);
  drop(0, part(0).target.x, part(0).target.z);
  ASSERT_TRUE(Runner::framesUntil([] { return part(0).move == Move::kAtRest; }, 100));
  EXPECT_EQ(part(0).placed, 0);
  // Part 2 taken out of its place and dropped on the way.
  ASSERT_TRUE(take(1));
  EXPECT_EQ(part(1).placed, 0);
  EXPECT_EQ(queueOf(1), 90);
  dragTo(1, 700, -500);
  ASSERT_TRUE(Runner::leftButton(false));
  ASSERT_TRUE(Runner::framesUntil([] { return part(1).move == Move::kAtRest; }, 100));
  EXPECT_EQ(nodeAt(1), Ogre::Vector3(part(1).start.x, 0, part(1).start.z));
  EXPECT_EQ(part(1).placed, 0);
  putIn(0);
  EXPECT_EQ(nodeAt(0), Ogre::Vector3(part(0).target.x, 0, part(0).target.z));
}

TEST_F(Assembly, SeveralPartsGlideAtOnceEachAtItsSpeed) {
  // Part 2 let go across the board has some 800 units home; part 3 goes in meanwhile.
  drop(1, 150, -150);
  ASSERT_EQ(part(1).move, Move::kToStart);
  drop(2, part(2).target.x + 18, part(2).target.z - 18);
  ASSERT_EQ(part(2).move, Move::kToTarget);
  ASSERT_EQ(part(1).move, Move::kToStart);
  const vec3 home = part(1).pos, in = part(2).pos;
  Runner::frame();
  EXPECT_NEAR(distance(home, part(1).pos), kHome * tb::kFrameSeconds, 1e-3f);
  EXPECT_NEAR(distance(in, part(2).pos), kIn * tb::kFrameSeconds, 1e-3f);
  expectGlide(2, part(2).target, kIn);
  ASSERT_TRUE(Runner::framesUntil([] { return part(1).move == Move::kAtRest; }, 100));
  EXPECT_EQ(nodeAt(1), Ogre::Vector3(part(1).start.x, 0, part(1).start.z));
}

TEST_F(Assembly, AClickWithoutMovementKeepsThePartInHandAndTheNextReleaseDropsIt) {
  ASSERT_TRUE(take(4));
  const vec3 takenAt = board().takenAt;
  EXPECT_EQ(takenAt.x, static_cast<float>(tb::pointerPixelX()));
  ASSERT_TRUE(Runner::leftButton(false));
  Runner::frames(10);
  ASSERT_EQ(board().held, 4);
  EXPECT_EQ(part(4).move, Move::kAtRest);
  // It follows the pointer, by its pixels / 1.19.
  ASSERT_TRUE(Runner::pointerToPixel(tb::pointerPixelX() + 119, tb::pointerPixelY() - 238));
  EXPECT_NEAR(part(4).offset.x, 100.0f, 1e-3f);
  EXPECT_NEAR(part(4).offset.z, 200.0f, 1e-3f);
  EXPECT_NEAR(nodeAt(4).x, part(4).pos.x + 100.0f, 1e-3f);
  EXPECT_NEAR(nodeAt(4).z, part(4).pos.z + 200.0f, 1e-3f);
  // The next click drops it: far from its place, it glides home.
  tb::clickHere();
  EXPECT_EQ(board().held, -1);
  EXPECT_EQ(part(4).move, Move::kToStart);
  ASSERT_TRUE(Runner::framesUntil([] { return part(4).move == Move::kAtRest; }, 100));
  EXPECT_EQ(nodeAt(4), Ogre::Vector3(part(4).start.x, 0, part(4).start.z));
}

// Near misses on one board, every part in but one: the last part left out or dropped just
// beyond its place's reach, the second part taken out again, and the first part dropped on
// its place while the second covers it. The mechanism never swings: no sound of it, the
// pointer on, no way out.
TEST_F(Assembly, EveryPartInButOneSwingsNothing) {
  for (int k : kPutInOrder) {
    SCOPED_TRACE(partName(k));
    putIn(k);
  }
  const int exitsBefore = exits(), oversBefore = overs(), swingsBefore = swingSounds();
  const auto settled = [] {
    return Runner::framesUntil(
        [] {
          for (const auto& p : board().parts)
            if (p.move != Move::kAtRest) return false;
          return true;
        },
        200);
  };
  constexpr int kLast = 10, kSecond = 1, kFirst = 0;
  // Each step drops part `part` `dx`, `dz` off its place (or, `home`, at its start);
  // `nearMiss` names the board it leaves, to be checked, or is null.
  struct Step {
    int part;
    bool home;
    float dx, dz;
    int out;  // the part that is then not in
    const char* nearMiss;
  };
  const Step steps[] = {
      {-1, false, 0, 0, kLast, "the last part left out"},
      {kLast, false, 31, 0, kLast, "the last part dropped 31 right of its place"},
      {kLast, false, 0, -31, kLast, "the last part dropped 31 below its place"},
      {kLast, false, 22, 22, kLast, "the last part dropped 22 off its place either way"},
      {kSecond, true, 0, 0, -1, nullptr},
      {kLast, false, 0, 0, kSecond, "every part in but the second, taken out again"},
      {kFirst, true, 0, 0, -1, nullptr},
      {kSecond, false, 0, 0, -1, nullptr},
      {kFirst, false, 0, 0, kFirst, "the first part dropped on its place under the second"},
  };
  for (const Step& st : steps) {
    if (st.part >= 0) {
      const readout::AssemblyPart p = part(st.part);
      if (st.home)
        drop(st.part, p.start.x, p.start.z);
      else
        drop(st.part, p.target.x + st.dx, p.target.z + st.dz);
    }
    ASSERT_TRUE(settled());
    if (!st.nearMiss) continue;
    SCOPED_TRACE(st.nearMiss);
    Runner::frames(3);
    for (int k = 0; k < kAssemblyPartCount; ++k) EXPECT_EQ(part(k).placed, k == st.out ? 0 : 1) << partName(k);
    EXPECT_EQ(board().swinging, 0);
    EXPECT_EQ(swingSounds(), swingsBefore);
    EXPECT_EQ(g_app.input->pointerActive, 1);
    EXPECT_EQ(exits(), exitsBefore);
    EXPECT_EQ(overs(), oversBefore);
  }
}

TEST_F(Assembly, EveryPartInSwingsTheMechanismFiveSecondsWithThePointerOffAndThenLeaves) {
  const int exitsBefore = exits(), oversBefore = overs(), swingsBefore = swingSounds();
  const int offBefore = tb::occurrences(Runner::log(), "\nMouse Cursor OFF ");
  for (int k : kPutInOrder) {
    SCOPED_TRACE(partName(k));
    putIn(k);
    EXPECT_EQ(swingSounds(), swingsBefore);
  }
  drop(10, part(10).target.x, part(10).target.z);
  ASSERT_TRUE(Runner::framesUntil([] { return board().swinging == 1; }, 50));
  Runner::frame();
  EXPECT_EQ(swingSounds(), swingsBefore + 1);
  EXPECT_EQ(g_app.input->pointerActive, 0);
  EXPECT_GT(tb::occurrences(Runner::log(), "\nMouse Cursor OFF "), offBefore);
  // Part 6 swings by 40 sin(15.7 t) degrees about the board's upright axis, t the swing's
  // share gone; part 4 by 2 sin(62.8 t).
  int sampled = 0;
  const int ms = tb::msUntil(
      [&] {
        const float t = board().swingProgress;
        if (board().swinging && ++sampled % 20 == 0) {
          const Ogre::Quaternion six = Runner::object(partName(5))->node->getOrientation();
          const Ogre::Quaternion four = Runner::object(partName(3))->node->getOrientation();
          EXPECT_NEAR(six.getYaw().valueDegrees(), 40.0f * std::sin(15.7f * t), 0.01f) << t;
          EXPECT_NEAR(four.getYaw().valueDegrees(), 2.0f * std::sin(62.8f * t), 0.01f) << t;
          EXPECT_EQ(g_app.input->pointerActive, 0) << t;
          EXPECT_EQ(exits(), exitsBefore) << t;
        }
        return board().swinging == 0;
      },
      400);
  // The swing began two frames before the wait.
  EXPECT_NEAR(ms + 40, 5000, 25);
  EXPECT_GE(sampled, 200);
  EXPECT_EQ(g_app.input->pointerActive, 1);
  Runner::frame();
  EXPECT_EQ(exits(), exitsBefore + 1);
  EXPECT_EQ(overs(), oversBefore + 1);
  // Ended for good: parts and skips change nothing.
  Runner::notify("03_06_base", 301);
  Runner::notify("03_06_base", 103);
  Runner::frames(2);
  EXPECT_EQ(board().held, -1);
  EXPECT_EQ(part(2).placed, 1);
  EXPECT_TRUE(Runner::pointerOnto(partName(7)));
  ASSERT_TRUE(Runner::leftButton(true));
  ASSERT_TRUE(Runner::leftButton(false));
  EXPECT_EQ(board().held, -1);
  EXPECT_EQ(part(7).placed, 1);
  EXPECT_EQ(exits(), exitsBefore + 1);
  EXPECT_EQ(overs(), oversBefore + 1);
  EXPECT_EQ(swingSounds(), swingsBefore + 1);
}

TEST_F(Assembly, ASkipEndsAtOnceWithoutTheSwingAndEndsTheBoardForGood) {
  const int exitsBefore = exits(), oversBefore = overs(), swingsBefore = swingSounds();
  putIn(0);
  Runner::notify("03_06_base", 301);
  Runner::frames(2);
  EXPECT_EQ(exits(), exitsBefore + 1);
  EXPECT_EQ(overs(), oversBefore + 1);
  EXPECT_EQ(board().swinging, 0);
  Runner::notify("03_06_base", 301);
  Runner::notify("03_06_base", 101);
  Runner::frames(2);
  EXPECT_EQ(board().held, -1);
  EXPECT_EQ(part(0).placed, 1);
  EXPECT_EQ(exits(), exitsBefore + 1);
  EXPECT_EQ(swingSounds(), swingsBefore);
  // A skip while the mechanism swings gives the pointer back.
  SetUp();
  for (int k : kPutInOrder) putIn(k);
  drop(10, part(10).target.x, part(10).target.z);
  ASSERT_TRUE(Runner::framesUntil([] { return board().swinging == 1; }, 50));
  Runner::frames(10);
  ASSERT_EQ(board().swinging, 1);
  ASSERT_EQ(g_app.input->pointerActive, 0);
  Runner::notify("03_06_base", 301);
  Runner::frames(2);
  EXPECT_EQ(board().swinging, 0);
  EXPECT_EQ(g_app.input->pointerActive, 1);
  EXPECT_EQ(exits(), exitsBefore + 2);
  Runner::frames(300);
  EXPECT_EQ(exits(), exitsBefore + 2);
  EXPECT_EQ(overs(), oversBefore + 2);
}

}  // namespace

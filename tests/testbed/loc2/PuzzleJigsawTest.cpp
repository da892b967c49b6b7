// The jigsaw of room 13 on location 2's fixture, in the test process at 50 frames a second
// of game clock, each test on the board dealt afresh by loading the start scene again, its
// shuffle dealt from the scripts' random numbers (seeded by the test where it counts):
// parts carried with the real pointer and button (xdotool) to free, claimed and wrong
// cells; the glides at 1000 units a second; a gliding part out of reach; the quick click;
// the skip; the ninth part settled in its cell and the single ending. Real Ogre with the GL
// render system in a real X window.
#include "GameRunner.h"
#include "PuzzleReload.h"
#include "PuzzleSupport.h"
#include "TestSupport.h"
#include "probes/Loc23.h"
#include "sc-hdr/tables/Jigsaw.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

std::string partName(int k) { return tb::pieceName("02_13_part_%02d", k); }

class Jigsaw : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tb::startOnPuzzleRoom(s_dir, "loc2_jigsaw", 2, 13, {"00_game_interface", "00_movies", "interface"});
  }
  void SetUp() override {
    // Every test starts with the parts at their side places and nothing in hand, the clock
    // going at the runner's frames.
    Runner::setFrameSeconds(tb::kFrameSeconds);
    tb::reloadPuzzleRoom(2, 13);
    OptionServices::setVarI("cur_room", 13);
    Runner::frames(2);
    ASSERT_EQ(board().parts.size(), static_cast<size_t>(kJigsawParts));
  }

  static readout::JigsawBoard board() {
    readout::JigsawBoard b = readout::jigsawBoard().value_or(readout::JigsawBoard{});
    b.parts.resize(kJigsawParts);
    b.cells.resize(kJigsawParts);
    return b;
  }
  static readout::JigsawPart part(int k) { return board().parts[k]; }
  static vec3 cellAt(int c) { return board().cells[c]; }
  // With the game clock held still (frames of no time) the board ticks only in a frame of
  // its own: one of 2 ms, the least its every-frame timer fires on.
  static void tickIfClockHeld() {
    if (Runner::frameSeconds() == 0.0f) Runner::frame(0.002f);
  }
  static Ogre::Vector3 nodeAt(int k) { return Runner::object(partName(k))->node->getPosition(); }
  static int queueOf(int k) { return g_app.sceneMgr->getEntity(partName(k))->getRenderQueueGroup(); }
  // Part k taken with a click and dropped with a click where it then lies at (x, z).
  static void carry(int k, float x, float z) {
    tb::takeByClick(partName(k));
    ASSERT_EQ(board().held, k);
    tb::dropByClick(part(k).pos.x, part(k).pos.z, x, z);
    ASSERT_EQ(board().held, -1);
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* Jigsaw::s_dir = nullptr;

TEST_F(Jigsaw, TheSidePlacesAreShuffledOnceAndANewGameChangesNothing) {
  EXPECT_EQ(tb::occurrences(Runner::problems(), "02_13_"), 0) << Runner::problems();
  std::set<std::pair<float, float>> table, dealt;
  int moved = 0;
  for (int k = 0; k < kJigsawParts; ++k) {
    table.insert({kJigsawSidePlaces[k].x, kJigsawSidePlaces[k].z});
    dealt.insert({part(k).side.x, part(k).side.z});
    if (part(k).side.x != kJigsawSidePlaces[k].x || part(k).side.z != kJigsawSidePlaces[k].z) ++moved;
    EXPECT_EQ(nodeAt(k), Ogre::Vector3(part(k).side.x, 0, part(k).side.z));
  }
  EXPECT_EQ(dealt, table);
  EXPECT_GT(moved, 0);
  // A seed deals its shuffle again, as a replay does: the scene loaded again with the random
  // numbers started from the seed.
  const auto dealFrom = [](std::uint32_t seed) {
    ObjectServices::seedRandomValue(seed);
    tb::reloadPuzzleRoom(2, 13);
    std::vector<std::pair<float, float>> sides;
    for (const auto& p : board().parts) sides.push_back({p.side.x, p.side.z});
    return sides;
  };
  const auto seven = dealFrom(7);
  const std::set<std::pair<float, float>> sevenPlaces(seven.begin(), seven.end());
  EXPECT_EQ(sevenPlaces, table);
  EXPECT_EQ(dealFrom(7), seven);
  EXPECT_NE(dealFrom(8), seven);
  // Numbers of no part take nothing.
  for (int n : {100, 110, 201}) {
    Runner::notify("02_13_base", n);
    Runner::frame();
    EXPECT_EQ(board().held, -1) << n;
  }
  const Ogre::Vector3 first = nodeAt(0);
  Runner::notify("02_13_base", 151);
  Runner::frames(2);
  EXPECT_EQ(nodeAt(0), first);
  EXPECT_EQ(part(0).side.x, first.x);
}

TEST_F(Jigsaw, ADroppedPartGlidesToTheFirstUnclaimedCellWithin25OrBackToItsSide) {
  struct Case {
    const char* what;
    int part;
    int near;      // the cell dropped near
    float dx, dz;  // off that cell
    int other;     // a part that holds the cell (or glides to it), -1 none
    bool gliding;  // the other part is still on its way
    int cell;      // where the part ends, -1 at its side
  };
  const Case cases[] = {
      {"its own cell", 0, 0, 10, -10, -1, false, 0},
      {"24 off", 4, 4, 0, 24, -1, false, 4},
      {"15, 20 off: 25 away", 4, 4, 15, 20, -1, false, -1},
      {"a wrong free cell", 2, 7, -5, 0, -1, false, 7},
      {"a cell another part holds", 3, 3, 0, 0, 5, false, -1},
      {"a cell another part glides to", 3, 3, 0, 0, 5, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (c.other >= 0) {
      // The other part dropped onto the cell claims it; one dropped 24 below it is still on
      // its way when the drop comes, the clock held still from its drop on.
      const vec3 to = cellAt(c.near);
      tb::takeByClick(partName(c.other));
      ASSERT_EQ(board().held, c.other);
      ASSERT_TRUE(tb::movePointerBy(to.x - part(c.other).pos.x, to.z - (c.gliding ? 24 : 0) - part(c.other).pos.z));
      if (c.gliding) Runner::setFrameSeconds(0.0f);
      ASSERT_TRUE(Runner::leftButton(true));
      tickIfClockHeld();
      ASSERT_TRUE(Runner::leftButton(false));
      tickIfClockHeld();
      ASSERT_EQ(part(c.other).cell, c.near);
      if (c.gliding) {
        ASSERT_EQ(part(c.other).moving, 1);
      } else {
        ASSERT_TRUE(Runner::framesUntil([&] { return !part(c.other).moving; }, 100));
      }
    }
    const int snaps = heard("00_movies", 2016, "02_13_base");
    const vec3 cell = cellAt(c.near);
    tb::pointOnto(partName(c.part));
    tickIfClockHeld();
    tb::clickHere();
    ASSERT_EQ(board().held, c.part);
    EXPECT_EQ(queueOf(c.part), 2);
    // The press that drops it: the glide's length from the dropped place.
    ASSERT_TRUE(tb::movePointerBy(cell.x + c.dx - part(c.part).pos.x, cell.z + c.dz - part(c.part).pos.z));
    tickIfClockHeld();
    ASSERT_TRUE(Runner::leftButton(true));
    tickIfClockHeld();
    if (c.gliding) {
      EXPECT_EQ(part(c.other).moving, 1) << "the other part is still on its way at the drop";
    }
    Runner::setFrameSeconds(tb::kFrameSeconds);
    ASSERT_EQ(board().held, -1);
    const vec3 goal = c.cell >= 0 ? cellAt(c.cell) : part(c.part).side;
    EXPECT_EQ(part(c.part).target.x, goal.x);
    EXPECT_EQ(part(c.part).target.z, goal.z);
    const float way = std::hypot(goal.x - cell.x - c.dx, goal.z - cell.z - c.dz);
    const int left = tb::msUntil([&] { return !part(c.part).moving; }, 100);
    ASSERT_GE(left, 0);
    // One frame of the way may have gone with the press.
    EXPECT_NEAR(left, way, 41.0f);
    EXPECT_GE(left + 41.0f, way);
    ASSERT_TRUE(Runner::leftButton(false));
    EXPECT_EQ(nodeAt(c.part), Ogre::Vector3(goal.x, 0, goal.z));
    EXPECT_EQ(part(c.part).cell, c.cell);
    EXPECT_EQ(queueOf(c.part), 1);
    EXPECT_EQ(heard("00_movies", 2016, "02_13_base"), snaps + (c.cell >= 0 ? 1 : 0));
    if (c.other >= 0) {
      EXPECT_EQ(part(c.other).cell, c.near);
    }
    // A part in a wrong cell is kept there and completes nothing.
    EXPECT_EQ(heard("00_movies", 2029, "02_13_base"), 0);
  }
}

TEST_F(Jigsaw, AGlidingPartCannotBeTakenAndAQuickClickKeepsAPartInHand) {
  // Dropped at the board's middle, part 6 glides home.
  carry(6, 512, -700);
  ASSERT_EQ(part(6).moving, 1);
  Runner::notify("02_13_base", 107);
  Runner::frame();
  EXPECT_EQ(board().held, -1);
  ASSERT_TRUE(Runner::framesUntil([] { return !part(6).moving; }, 100));
  // The click that takes a part leaves it in hand; it follows the pointer.
  tb::takeByClick(partName(6));
  Runner::frames(15);
  ASSERT_EQ(board().held, 6);
  const vec3 at = part(6).pos;
  ASSERT_TRUE(tb::movePointerBy(-40, 30));
  EXPECT_EQ(part(6).pos.x, at.x - 40);
  EXPECT_EQ(part(6).pos.z, at.z + 30);
  EXPECT_EQ(nodeAt(6).x, at.x - 40);
  tb::clickHere();
  EXPECT_EQ(board().held, -1);
}

// The skip, before the solved picture: it ends the board at once with the part in hand
// where it is; the next test has the board dealt afresh.
TEST_F(Jigsaw, ASkipEndsTheBoardAtOnceAndThePartInHandStays) {
  const int answers = heard("00_game_interface", 151, "02_13_base"), over = heard("interface", 20001);
  tb::takeByClick(partName(1));
  ASSERT_EQ(board().held, 1);
  Runner::notify("02_13_base", 301);
  Runner::frames(2);
  EXPECT_EQ(heard("00_game_interface", 151, "02_13_base"), answers + 1);
  EXPECT_EQ(heard("interface", 20001), over + 1);
  const Ogre::Vector3 at = nodeAt(1);
  ASSERT_TRUE(tb::movePointerBy(50, 50));
  tb::clickHere();
  Runner::notify("02_13_base", 301);
  Runner::notify("02_13_base", 103);
  Runner::frames(2);
  EXPECT_EQ(nodeAt(1), at);
  EXPECT_EQ(board().held, 1);
  EXPECT_EQ(heard("00_game_interface", 151, "02_13_base"), answers + 1);
}

// Near misses on one board: eight parts in their own cells and the ninth left at its side,
// dropped just out of its cell's reach, or swapped with the eighth. The picture is never
// complete: no sound of it, no answer and no ending.
TEST_F(Jigsaw, EightPartsInTheirCellsAndTheNinthOffItsCellCompleteNothing) {
  constexpr int kLast = kJigsawParts - 1;
  for (int k = 0; k < kLast; ++k) {
    SCOPED_TRACE(k);
    carry(k, cellAt(k).x, cellAt(k).z);
    ASSERT_TRUE(Runner::framesUntil([&] { return !part(k).moving; }, 100));
    ASSERT_EQ(part(k).cell, k);
  }
  const int answers = heard("00_game_interface", 151, "02_13_base"), over = heard("interface", 20001);
  // Each step carries part `part` to `dx`, `dz` off cell `cell`; `nearMiss` names the board
  // it leaves, to be checked, or is null.
  struct Step {
    int part, cell;
    float dx, dz;
    const char* nearMiss;
  };
  const Step steps[] = {
      {-1, 0, 0, 0, "the ninth part left at its side"},
      {kLast, kLast, 25, 0, "the ninth part dropped 25 right of its cell"},
      {kLast, kLast, 0, 25, "the ninth part dropped 25 above its cell"},
      {kLast, kLast, -18, -18, "the ninth part dropped 18 off its cell either way"},
      {kLast - 1, kLast, 0, 0, nullptr},
      {kLast, kLast - 1, 0, 0, "the eighth and the ninth part in each other's cells"},
  };
  for (const Step& s : steps) {
    if (s.part >= 0) carry(s.part, cellAt(s.cell).x + s.dx, cellAt(s.cell).z + s.dz);
    ASSERT_TRUE(Runner::framesUntil(
        [] {
          for (int k = 0; k < kJigsawParts; ++k)
            if (part(k).moving) return false;
          return true;
        },
        100));
    if (!s.nearMiss) continue;
    SCOPED_TRACE(s.nearMiss);
    Runner::frames(3);
    EXPECT_EQ(heard("00_movies", 2029, "02_13_base"), 0);
    EXPECT_EQ(heard("00_game_interface", 151, "02_13_base"), answers);
    EXPECT_EQ(heard("interface", 20001), over);
  }
  EXPECT_EQ(part(kLast).cell, kLast - 1);
  EXPECT_EQ(part(kLast - 1).cell, kLast);
}

TEST_F(Jigsaw, TheNinthPartSettledInItsCellEndsThePuzzleOnce) {
  const int answers = heard("00_game_interface", 151, "02_13_base"), over = heard("interface", 20001);
  for (int k = 0; k < kJigsawParts; ++k) {
    SCOPED_TRACE(k);
    carry(k, cellAt(k).x, cellAt(k).z);
    ASSERT_TRUE(Runner::framesUntil([&] { return !part(k).moving; }, 100));
    EXPECT_EQ(part(k).cell, k);
    if (k < kJigsawParts - 1) {
      EXPECT_EQ(heard("00_game_interface", 151, "02_13_base"), answers);
    }
  }
  Runner::frame();
  EXPECT_EQ(heard("00_movies", 2029, "02_13_base"), 1);
  EXPECT_EQ(heard("00_game_interface", 151, "02_13_base"), answers + 1);
  EXPECT_EQ(heard("interface", 20001), over + 1);
  // Ended for good: parts, new games and skips change nothing.
  Runner::notify("02_13_base", 301);
  Runner::notify("02_13_base", 151);
  Runner::notify("02_13_base", 105);
  Runner::frames(2);
  tb::takeByClick(partName(4));
  Runner::frames(2);
  EXPECT_EQ(board().held, -1);
  EXPECT_EQ(part(4).cell, 4);
  EXPECT_EQ(heard("00_game_interface", 151, "02_13_base"), answers + 1);
  EXPECT_EQ(heard("interface", 20001), over + 1);
}

}  // namespace

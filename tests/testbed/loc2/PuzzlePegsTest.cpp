// The rope-and-pegs board of room 12 on location 2's fixture, in the test process at 50
// frames a second of game clock, its layouts dealt by seeding the scripts' random numbers
// and loading the start scene again:
// the rope's length against the shortest path found by trying every order; lacing along
// that path with the real pointer and button (xdotool); drops past the rope's length; the
// rope in hand held at its length with the gauge full; cuts and new lines; the five
// seconds of swinging and the single ending; the skip. Real Ogre with the GL render system
// in a real X window.
#include "GameRunner.h"
#include "PuzzleReload.h"
#include "PuzzleSupport.h"
#include "TestSupport.h"
#include "probes/Loc23.h"
#include "sc-hdr/tables/PegTracks.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

std::string pegName(int j) { return tb::pieceName("02_12_pipka_%02d", j); }
std::string ropeName(int n) { return tb::pieceName("02_12_rope_%02d", n); }

// Where the pegs stand, read from their scene nodes.
struct Layout {
  Ogre::Vector3 at[kPegCount];
  float distance(int a, int b) const { return std::hypot(at[a].x - at[b].x, at[a].z - at[b].z); }
  float length(const std::vector<int>& path) const {
    float l = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i) l += distance(path[i], path[i + 1]);
    return l;
  }
  // The shortest path through all eight pegs, every order tried.
  std::vector<int> shortest() const {
    std::vector<int> order{0, 1, 2, 3, 4, 5, 6, 7}, best = order;
    float bestLength = length(order);
    while (std::next_permutation(order.begin(), order.end())) {
      const float l = length(order);
      if (l < bestLength) {
        bestLength = l;
        best = order;
      }
    }
    return best;
  }
};

class Pegs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tb::startOnPuzzleRoom(s_dir, "loc2_pegs", 2, 12, {"00_game_interface", "00_movies", "01_cam_move", "interface"});
  }
  void SetUp() override { OptionServices::setVarI("cur_room", 12); }

  static readout::PegsBoard board() {
    readout::PegsBoard b = readout::pegsBoard().value_or(readout::PegsBoard{});
    b.pegs.resize(kPegCount);
    return b;
  }
  // A layout dealt from the seed by the scene's creation: the scene loaded again with the
  // random numbers started from the seed.
  static Layout deal(std::uint32_t seed) {
    ObjectServices::seedRandomValue(seed);
    tb::reloadPuzzleRoom(2, 12);
    Runner::frames(2);
    pointAway();
    Layout l;
    for (int j = 0; j < kPegCount; ++j) l.at[j] = Runner::object(pegName(j))->node->getPosition();
    return l;
  }
  static void pointAway() {
    ASSERT_TRUE(tb::pointAtBoard(960, -740));
    ASSERT_TRUE(Runner::framesUntil([] { return board().hovered == -1; }, 10));
  }
  static void pointAtPeg(int j) {
    tb::pointOnto(pegName(j));
    ASSERT_TRUE(Runner::framesUntil([&] { return board().hovered == j; }, 10)) << pegName(j);
  }
  // The rope taken at peg a and carried to peg b: pressed on a, released on b.
  static void drag(int a, int b) {
    pointAtPeg(a);
    ASSERT_TRUE(Runner::leftButton(true));
    ASSERT_TRUE(Runner::framesUntil([&] { return board().ropeFrom == a; }, 5)) << pegName(a);
    pointAtPeg(b);
    ASSERT_TRUE(Runner::leftButton(false));
  }
  static std::vector<int> line() { return board().line; }
  static int heldRope() { return board().heldRope; }
  // One tick moves the light's alpha by `step` a frame, no further than `limit`.
  static void expectLightStep(float step, float limit) {
    const float before = board().lightAlpha;
    Runner::frame();
    EXPECT_NEAR(board().lightAlpha, step > 0 ? std::min(before + step, limit) : std::max(before + step, limit), 1e-5f);
  }
  static bool shown(const std::string& name) { return g_app.sceneMgr->getEntity(name)->getVisible(); }
  static float gauge() { return Runner::object("02_12_timeline")->node->getScale().x; }
  static Ogre::Vector3 ropeEnd(int n, const char* bone) {
    return g_app.sceneMgr->getEntity(ropeName(n))->getSkeleton()->getBone(bone)->getPosition();
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* Pegs::s_dir = nullptr;

// Layouts dealt by these seeds.
enum class Shortest { Any, EndsOn06To08, InOrder };
struct Deal {
  std::uint32_t seed;
  Shortest shortest;
};
const Deal kDeals[] = {
    {502, Shortest::EndsOn06To08},
    {38, Shortest::InOrder},
    {1, Shortest::Any},
    {77, Shortest::Any},
};

TEST_F(Pegs, TheRopeIsTheShortestPathPlusOneAndThatPathLacesToTheEnd) {
  EXPECT_EQ(tb::occurrences(Runner::problems(), "02_12_"), 0) << Runner::problems();
  for (const Deal& d : kDeals) {
    SCOPED_TRACE(d.seed);
    const Layout l = deal(d.seed);
    // Every peg on its own track.
    for (int j = 0; j < kPegCount; ++j) {
      const PegTrackRow& t = kPegTracks[j];
      const float f = board().pegs[j].t;
      EXPECT_NEAR(l.at[j].x, t.x1 + f * (t.x2 - t.x1), 1e-3f);
      EXPECT_NEAR(l.at[j].z, t.z1 + f * (t.z2 - t.z1), 1e-3f);
    }
    const std::vector<int> best = l.shortest();
    if (d.shortest == Shortest::EndsOn06To08) {
      EXPECT_GE(std::min(best.front(), best.back()), 5);
    }
    if (d.shortest == Shortest::InOrder) {
      EXPECT_TRUE(best == std::vector<int>({0, 1, 2, 3, 4, 5, 6, 7}) ||
                  best == std::vector<int>({7, 6, 5, 4, 3, 2, 1, 0}));
    }
    EXPECT_NEAR(board().limit, l.length(best) + 1.0f, 1e-3f);
    EXPECT_EQ(gauge(), 0.0f);
    const int laced = heard("00_movies", 2012, "02_12_rectbk");
    for (size_t i = 0; i + 1 < best.size(); ++i) {
      drag(best[i], best[i + 1]);
      ASSERT_EQ(line().size(), i + 2);
      EXPECT_FALSE(shown(ropeName(heldRope())));
      EXPECT_TRUE(shown(ropeName(static_cast<int>(i))));
    }
    EXPECT_EQ(line(), best);
    EXPECT_EQ(board().finished, 1);
    Runner::frame();
    EXPECT_EQ(heard("00_movies", 2012, "02_12_rectbk"), laced + 1);
    EXPECT_NEAR(gauge(), l.length(best) / board().limit, 1e-5f);
  }
}

TEST_F(Pegs, ARopePastItsLengthIsHeldAtItAndItsDropIsRefused) {
  const Layout l = deal(kDeals[2].seed);
  // Laced farthest peg first until the next farthest no longer fits.
  std::vector<int> laced{0};
  int refused = -1;
  while (refused == -1 && laced.size() < kPegCount) {
    int far = -1;
    for (int j = 0; j < kPegCount; ++j)
      if (std::find(laced.begin(), laced.end(), j) == laced.end() &&
          (far == -1 || l.distance(laced.back(), j) > l.distance(laced.back(), far)))
        far = j;
    if (l.length(laced) + l.distance(laced.back(), far) > board().limit)
      refused = far;
    else
      laced.push_back(far);
  }
  ASSERT_NE(refused, -1);
  for (size_t i = 0; i + 1 < laced.size(); ++i) drag(laced[i], laced[i + 1]);
  ASSERT_EQ(line(), laced);
  const float length = l.length(laced);
  EXPECT_NEAR(gauge(), length / board().limit, 1e-5f);
  // The rope in hand reaches the pointer only as far as the rope lasts, the gauge full.
  pointAtPeg(laced.back());
  ASSERT_TRUE(Runner::leftButton(true));
  ASSERT_TRUE(Runner::framesUntil([&] { return board().ropeFrom == laced.back(); }, 5));
  pointAtPeg(refused);
  const Ogre::Vector3 from = ropeEnd(heldRope(), "bone1"), to = ropeEnd(heldRope(), "bone2");
  EXPECT_NEAR(from.x, l.at[laced.back()].x, 1e-3f);
  EXPECT_NEAR(std::hypot(to.x - from.x, to.z - from.z), board().limit - length, 1e-2f);
  EXPECT_EQ(gauge(), 1.0f);
  ASSERT_TRUE(Runner::leftButton(false));
  EXPECT_EQ(line(), laced);
  EXPECT_EQ(board().ropeFrom, -1);
  EXPECT_FALSE(shown(ropeName(heldRope())));
  EXPECT_NEAR(gauge(), length / board().limit, 1e-5f);
}

TEST_F(Pegs, PressingALacedPegCutsTheLineAfterItAndAnOutsidePegStartsAnew) {
  const Layout l = deal(kDeals[3].seed);
  const std::vector<int> best = l.shortest();
  for (int i = 0; i < 3; ++i) drag(best[i], best[i + 1]);
  ASSERT_EQ(line().size(), 4u);
  // A click on the second peg: the line ends there and the rope in hand hangs from it.
  pointAtPeg(best[1]);
  tb::clickHere();
  EXPECT_EQ(line(), std::vector<int>({best[0], best[1]}));
  EXPECT_EQ(board().ropeFrom, best[1]);
  EXPECT_TRUE(shown(ropeName(0)));
  EXPECT_FALSE(shown(ropeName(1)));
  EXPECT_FALSE(shown(ropeName(2)));
  EXPECT_NEAR(board().laced, l.distance(best[0], best[1]), 1e-3f);
  // Within the rope's length the rope in hand reaches the pointer.
  ASSERT_TRUE(tb::movePointerBy(5, 5));
  EXPECT_NEAR(ropeEnd(heldRope(), "bone2").x, static_cast<float>(tb::pointerPixelX()), 1e-3f);
  EXPECT_NEAR(ropeEnd(heldRope(), "bone2").z, -static_cast<float>(tb::pointerPixelY()), 1e-3f);
  // A laced peg may not be laced again: the drop only puts the rope away.
  pointAtPeg(best[0]);
  tb::clickHere();
  EXPECT_EQ(line(), std::vector<int>({best[0], best[1]}));
  EXPECT_EQ(board().ropeFrom, -1);
  // The first peg pressed: a line of one is none; the rope stays in hand.
  pointAtPeg(best[0]);
  tb::clickHere();
  EXPECT_TRUE(line().empty());
  EXPECT_EQ(board().ropeFrom, best[0]);
  EXPECT_FALSE(shown(ropeName(0)));
  pointAtPeg(best[1]);
  tb::clickHere();
  EXPECT_EQ(line(), std::vector<int>({best[0], best[1]}));
  // A peg outside the line starts a new one from it.
  drag(best[1], best[2]);
  pointAtPeg(best[5]);
  ASSERT_TRUE(Runner::leftButton(true));
  EXPECT_TRUE(line().empty());
  EXPECT_FALSE(shown(ropeName(0)));
  pointAtPeg(best[4]);
  ASSERT_TRUE(Runner::leftButton(false));
  EXPECT_EQ(line(), std::vector<int>({best[5], best[4]}));
  EXPECT_NEAR(gauge(), l.distance(best[5], best[4]) / board().limit, 1e-5f);
}

TEST_F(Pegs, NumbersOfNoPegDoNothing) {
  deal(kDeals[2].seed);
  for (int n : {100, 109, 300, 309, 400, 409, 301 + 8, 502, 151}) {
    Runner::notify("02_12_rectbk", n);
    Runner::frame();
    EXPECT_EQ(board().ropeFrom, -1) << n;
    EXPECT_EQ(board().hovered, -1) << n;
  }
  EXPECT_EQ(heard("00_game_interface", 151, "02_12_rectbk"), 0);
}

TEST_F(Pegs, TheLightStandsOnThePegUnderThePointerAndFadesInAndOut) {
  deal(kDeals[3].seed);
  pointAtPeg(4);
  EXPECT_EQ(board().lightPeg, 4);
  EXPECT_EQ(Runner::object("02_12_light")->node->getPosition().x, board().pegs[4].pos.x);
  // Up by 2 a second to 1, shown as the colour its material is multiplied by.
  expectLightStep(0.04f, 1.0f);
  Runner::frames(30);
  EXPECT_FLOAT_EQ(tb::manualColour("02_12_light", Ogre::LBX_MODULATE), 1.0f);
  pointAway();
  EXPECT_EQ(board().lightPeg, -1);
  expectLightStep(-0.04f, 0.0f);
  Runner::frames(30);
  EXPECT_FLOAT_EQ(tb::manualColour("02_12_light", Ogre::LBX_MODULATE), 0.0f);
}

// The skip, before the swing: it ends the board at once; the next test deals a board afresh.
TEST_F(Pegs, ASkipEndsTheBoardAtOnce) {
  deal(kDeals[2].seed);
  const int answers = heard("00_game_interface", 151, "02_12_rectbk"), over = heard("interface", 20001);
  Runner::notify("02_12_rectbk", 501);
  Runner::frames(2);
  EXPECT_EQ(heard("00_game_interface", 151, "02_12_rectbk"), answers + 1);
  EXPECT_EQ(heard("interface", 20001), over + 1);
  EXPECT_EQ(Runner::var("game_progress"), 27);
  // Pegs and skips are no longer heard.
  OptionServices::setVarI("game_progress", 20);
  Runner::notify("02_12_rectbk", 501);
  Runner::notify("02_12_rectbk", 103);
  Runner::frames(2);
  EXPECT_EQ(board().ropeFrom, -1);
  EXPECT_EQ(heard("00_game_interface", 151, "02_12_rectbk"), answers + 1);
  EXPECT_EQ(Runner::var("game_progress"), 20);
}

// Near misses of one layout, each laced again from the shortest path's first peg: seven pegs
// laced and the eighth left out, its rope let go over the empty board or on its own start
// peg, or the last two pegs taken the other way round, which the rope does not reach. The
// board never finishes: no swing, no sound of it, no answer and no story step.
TEST_F(Pegs, SevenPegsLacedAndTheEighthMissedFinishNothing) {
  const Layout l = deal(kDeals[1].seed);
  const std::vector<int> best = l.shortest();
  std::vector<int> swapped = best;
  std::swap(swapped[6], swapped[7]);
  ASSERT_GT(l.length(swapped), board().limit) << "this layout's path with its ends swapped still fits";
  const int progress = Runner::var("game_progress");
  const int laced = heard("00_movies", 2012, "02_12_rectbk");
  const int answers = heard("00_game_interface", 151, "02_12_rectbk"), over = heard("interface", 20001);
  enum class Last { LeftOut, LetGoOverTheBoard, LetGoOnItsStart, OtherWayRound };
  struct Case {
    const char* what;
    Last last;
  };
  const Case cases[] = {
      {"seven laced, the eighth left out", Last::LeftOut},
      {"the last rope let go over the empty board", Last::LetGoOverTheBoard},
      {"the last rope let go on its own start peg", Last::LetGoOnItsStart},
      {"the last two pegs the other way round", Last::OtherWayRound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<int>& path = c.last == Last::OtherWayRound ? swapped : best;
    for (size_t i = 0; i + 2 < path.size(); ++i) drag(path[i], path[i + 1]);
    const std::vector<int> seven(path.begin(), path.end() - 1);
    ASSERT_EQ(line(), seven);
    switch (c.last) {
      case Last::LeftOut:
        break;
      case Last::LetGoOverTheBoard:
        pointAtPeg(path[6]);
        ASSERT_TRUE(Runner::leftButton(true));
        pointAway();
        ASSERT_TRUE(Runner::leftButton(false));
        break;
      case Last::LetGoOnItsStart:
        pointAtPeg(path[6]);
        tb::clickHere();
        EXPECT_EQ(board().ropeFrom, path[6]);
        pointAway();
        tb::clickHere();
        break;
      case Last::OtherWayRound:
        drag(path[6], path[7]);
        break;
    }
    Runner::frames(3);
    EXPECT_EQ(line(), seven);
    EXPECT_EQ(board().ropeFrom, -1);
    EXPECT_EQ(board().finished, 0);
    EXPECT_EQ(heard("00_movies", 2012, "02_12_rectbk"), laced);
    EXPECT_EQ(heard("00_game_interface", 151, "02_12_rectbk"), answers);
    EXPECT_EQ(heard("interface", 20001), over);
    EXPECT_EQ(Runner::var("game_progress"), progress);
  }
}

TEST_F(Pegs, TheLastPegLacedSwingsThePegsFiveSecondsThenTheBoardEndsOnce) {
  const Layout l = deal(kDeals[0].seed);
  const std::vector<int> best = l.shortest();
  const int answers = heard("00_game_interface", 151, "02_12_rectbk"), over = heard("interface", 20001);
  for (size_t i = 0; i + 1 < best.size(); ++i) drag(best[i], best[i + 1]);
  ASSERT_EQ(board().finished, 1);
  const int clock = g_frame.gameClock - static_cast<int>(board().swingTime * 1000.0f + 0.5f);
  // The pegs shake about their places; pegs, the pointer and the skip are not heard.
  Runner::frames(5);
  float moved = 0;
  for (int j = 0; j < kPegCount; ++j)
    moved = std::max(moved, Runner::object(pegName(j))->node->getPosition().distance(l.at[j]));
  EXPECT_GT(moved, 0.0f);
  EXPECT_LE(moved, 7.0f * std::sqrt(0.5f) + 1e-3f);
  Runner::notify("02_12_rectbk", 501);
  Runner::notify("02_12_rectbk", 101 + best[3]);
  tb::pointOnto(pegName(best[2]));
  tb::clickHere();
  EXPECT_EQ(board().ropeFrom, -1);
  EXPECT_EQ(line(), best);
  EXPECT_EQ(heard("00_game_interface", 151, "02_12_rectbk"), answers);
  ASSERT_GE(tb::msUntil([&] { return heard("interface", 20001) > over; }, 400), 0);
  EXPECT_NEAR(g_frame.gameClock - clock, 5000, 40);
  EXPECT_EQ(heard("00_game_interface", 151, "02_12_rectbk"), answers + 1);
  EXPECT_EQ(Runner::var("game_progress"), 27);
  // Ended for good: pegs and skips change nothing and the story step is not written again.
  OptionServices::setVarI("game_progress", 20);
  Runner::notify("02_12_rectbk", 501);
  Runner::frames(2);
  tb::pointOnto(pegName(best[0]));
  tb::clickHere();
  Runner::frames(2);
  EXPECT_EQ(board().ropeFrom, -1);
  EXPECT_EQ(board().finished, 0);
  EXPECT_EQ(heard("00_game_interface", 151, "02_12_rectbk"), answers + 1);
  EXPECT_EQ(heard("interface", 20001), over + 1);
  EXPECT_EQ(Runner::var("game_progress"), 20);
}

}  // namespace

// The sorting board of room 14 on location 2's fixture, in the test process at 50 frames a
// second of game clock: which slides the board allows; presses and releases on the place
// zones with the real pointer and button (xdotool) while pieces glide; a press on one piece
// and a release on another; the moved piece kept selected; the held button rested on a
// place; the board played to its end through the place zones along a solution found by a
// small search over the board's rules, its five seconds of light and its single ending.
// Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "PuzzleSupport.h"
#include "TestSupport.h"
#include "probes/Loc23.h"
#include "sc-hdr/tables/Sorting.h"
#include "services/OptionServices.h"

#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <queue>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

std::string zoneName(int p) { return tb::pieceName("02_14_az_place%02d", p); }

// The board as the search sees it: the group (1-4) on each place, 0 free, -1 blocked.
using Grid = std::array<int, kSortPlaces>;
struct Move {
  int from, to;
};

// The slides of the board's rules: along a row or a column over free places only.
std::vector<Move> slides(const Grid& g) {
  std::vector<Move> out;
  for (int a = 0; a < kSortPlaces; ++a) {
    if (g[a] <= 0) continue;
    for (int step : {1, -1, kSortColumns, -kSortColumns}) {
      for (int p = a + step; p >= 0 && p < kSortPlaces && g[p] == 0; p += step) {
        if ((step == 1 || step == -1) && p / kSortColumns != a / kSortColumns) break;
        out.push_back({a, p});
      }
    }
  }
  return out;
}

// How far the pieces are from their goal blocks (steps along rows and columns).
int distanceToGoal(const Grid& g) {
  int d = 0;
  for (int p = 0; p < kSortPlaces; ++p) {
    if (g[p] <= 0) continue;
    int best = 100;
    for (int q : kSortGroupRows[g[p] - 1].goal)
      best = std::min(best, std::abs(p / 5 - q / 5) + std::abs(p % 5 - q % 5));
    d += best;
  }
  return d;
}

std::uint64_t key(const Grid& g) {
  std::uint64_t k = 0;
  for (int v : g) k = k * 5 + static_cast<std::uint64_t>(v + 1);
  return k;
}

// A way from `start` to the goal: a best-first search weighing the distance left twice.
std::vector<Move> solve(const Grid& start) {
  struct Seen {
    std::uint64_t parent;
    Move move;
    Grid grid;
  };
  std::unordered_map<std::uint64_t, Seen> seen;
  using Entry = std::pair<int, std::pair<int, std::uint64_t>>;  // priority, (steps, key)
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  seen[key(start)] = {0, {-1, -1}, start};
  open.push({2 * distanceToGoal(start), {0, key(start)}});
  while (!open.empty()) {
    const auto [steps, k] = open.top().second;
    open.pop();
    const Grid g = seen[k].grid;
    if (distanceToGoal(g) == 0) {
      std::vector<Move> path;
      for (std::uint64_t at = k; seen[at].move.from != -1; at = seen[at].parent)
        path.insert(path.begin(), seen[at].move);
      return path;
    }
    for (const Move& m : slides(g)) {
      Grid n = g;
      n[m.to] = n[m.from];
      n[m.from] = 0;
      const std::uint64_t nk = key(n);
      if (seen.count(nk)) continue;
      seen[nk] = {k, m, n};
      open.push({steps + 1 + 2 * distanceToGoal(n), {steps + 1, nk}});
    }
  }
  return {};
}

class Sorting : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tb::startOnPuzzleRoom(s_dir, "loc2_sorting", 2, 14, {"00_game_interface", "00_movies", "interface"});
  }
  void SetUp() override {
    OptionServices::setVarI("cur_room", 14);
    ASSERT_TRUE(Runner::framesUntil([] { return !board().gliding; }, 50));
    // The pointer off the places, so that the next place it goes onto tells the board.
    ASSERT_TRUE(tb::pointAtBoard(60, -700));
    Runner::frames(2);
    Runner::notify("02_14_base", 151);
    Runner::frame();
  }

  static readout::SortingBoard board() {
    readout::SortingBoard b = readout::sortingBoard().value_or(readout::SortingBoard{});
    b.onPlace.resize(kSortPlaces, -2);
    b.pieces.resize(kSortPieces);
    return b;
  }
  static int pieceOn(int p) { return board().onPlace[p]; }
  static Grid grid() {
    Grid g{};
    for (int p = 0; p < kSortPlaces; ++p) {
      const int i = pieceOn(p);
      g[p] = i == -2 ? -1 : i == -1 ? 0 : i / kSortPiecesInGroup + 1;
    }
    return g;
  }
  static void pointAtPlace(int p) {
    tb::pointOnto(zoneName(p));
    ASSERT_TRUE(Runner::framesUntil([&] { return board().hovered == p; }, 10)) << zoneName(p);
  }
  static void clickPlace(int p) {
    pointAtPlace(p);
    tb::clickHere();
  }
  static bool still() { return !board().gliding; }

  static kt::TempDir* s_dir;
};
kt::TempDir* Sorting::s_dir = nullptr;

TEST_F(Sorting, TheBoardStartsWithEachGroupInItsCornerAndTheMiddleFree) {
  EXPECT_EQ(tb::occurrences(Runner::problems(), "02_14_"), 0) << Runner::problems();
  const Grid g = grid();
  for (int p : {7, 11, 13, 17}) EXPECT_EQ(g[p], 0) << p;
  for (int p : kSortBlocked) {
    EXPECT_EQ(g[p], -1) << p;
    EXPECT_EQ(Runner::object(zoneName(p)), nullptr) << p;
  }
  for (int i = 0; i < kSortPieces; ++i) {
    const int place = board().pieces[i].place;
    char name[32];
    std::snprintf(name, sizeof name, "02_14_item%d_%d", i / 4 + 1, i % 4 + 1);
    const Ogre::Vector3 at = Runner::object(name)->node->getPosition();
    EXPECT_EQ(at, Ogre::Vector3(kSortColumnX[place % 5], 0, kSortRowZ[place / 5])) << name;
    EXPECT_EQ(Runner::object(std::string(name) + "s")->node->getPosition(), at) << name;
    EXPECT_EQ(place, kSortGroupRows[i / 4].start[i % 4]) << name;
  }
}

TEST_F(Sorting, APieceSlidesStraightOverFreePlacesOnly) {
  struct Case {
    const char* what;
    int a, b;
    bool near;
  };
  const Case cases[] = {
      {"along a row", 6, 7, true},
      {"along a column", 16, 11, true},
      {"up a column onto a free place", 8, 13, true},
      {"through a piece", 5, 7, false},
      {"through a blocked place", 11, 13, false},
      {"onto a blocked place", 1, 2, false},
      {"down a column through a blocked place", 7, 17, false},
      {"diagonal", 1, 7, false},
      {"onto itself", 7, 7, false},
      {"onto a piece", 6, 5, false},
      {"past the row's end", 4, 5, false},
  };
  for (const Case& c : cases) EXPECT_EQ(readout::sortingSlideAllowed(c.a, c.b), c.near) << c.what;
}

TEST_F(Sorting, NumbersOfNoPlaceAndBlockedPlacesDoNothing) {
  // Place 5 selected; a press or release on a blocked place or no place leaves it so.
  Runner::notify("02_14_base", 101 + 5);
  Runner::frame();
  ASSERT_EQ(board().selected, 5);
  for (int n : {100, 126, 200, 226, 101 + 10, 201 + 10, 101 + 12, 201 + 2}) {
    Runner::notify("02_14_base", n);
    Runner::frame();
    EXPECT_EQ(board().selected, 5) << n;
    EXPECT_FALSE(board().gliding) << n;
  }
  for (int n : {500, 526, 600, 626}) {
    Runner::notify("02_14_base", n);
    Runner::frame();
    EXPECT_EQ(board().hovered, -1) << n;
  }
}

TEST_F(Sorting, PressesAndReleasesWaitWhileAPieceGlidesAndTheMovedPieceStaysSelected) {
  const int slides = heard("00_movies", 2033, "02_14_base"), arrivals = heard("00_movies", 2004, "02_14_base");
  clickPlace(6);
  ASSERT_EQ(board().selected, 6);
  pointAtPlace(7);
  ASSERT_TRUE(Runner::leftButton(true));
  ASSERT_TRUE(Runner::framesUntil([] { return board().gliding; }, 5));
  EXPECT_EQ(board().selected, -1);
  // While it glides a press on another piece selects nothing; a hover still counts.
  Runner::notify("02_14_base", 101 + 8);
  Runner::notify("02_14_base", 201 + 8);
  Runner::notify("02_14_base", 501 + 3);
  Runner::frame();
  ASSERT_TRUE(board().gliding);
  EXPECT_EQ(board().selected, -1);
  EXPECT_EQ(board().hovered, 3);
  EXPECT_EQ(heard("00_movies", 2033, "02_14_base"), slides + 1);
  ASSERT_TRUE(Runner::framesUntil([] { return still(); }, 10));
  Runner::frame();
  EXPECT_EQ(grid()[7], 4);
  EXPECT_EQ(grid()[6], 0);
  EXPECT_EQ(board().selected, 7);
  EXPECT_EQ(heard("00_movies", 2004, "02_14_base"), arrivals + 1);
  ASSERT_TRUE(Runner::leftButton(false));
  // Slid on at once: back the way it came.
  clickPlace(6);
  ASSERT_TRUE(Runner::framesUntil([] { return still(); }, 10));
  EXPECT_EQ(grid()[6], 4);
  EXPECT_EQ(grid()[7], 0);
  EXPECT_EQ(board().selected, 6);
}

TEST_F(Sorting, PressingOnePieceAndReleasingOverAnotherSelectsTheSecond) {
  pointAtPlace(0);
  ASSERT_TRUE(Runner::leftButton(true));
  EXPECT_EQ(board().selected, 0);
  pointAtPlace(1);
  ASSERT_TRUE(Runner::leftButton(false));
  EXPECT_EQ(board().selected, 1);
  EXPECT_FALSE(board().gliding);
}

TEST_F(Sorting, TheButtonHeldOnASelectedPieceAndRestedOnAPlaceItReachesSlidesIt) {
  const int slides = heard("00_movies", 2033, "02_14_base");
  const int piece = pieceOn(16);
  pointAtPlace(16);
  ASSERT_TRUE(Runner::leftButton(true));
  ASSERT_EQ(board().selected, 16);
  pointAtPlace(11);
  // Within the tenth of a second nothing moves; then the piece slides.
  const int ms = tb::msUntil([] { return board().gliding; }, 20);
  ASSERT_GE(ms, 0);
  EXPECT_LE(ms, 100);
  EXPECT_EQ(board().pieces[piece].to, 11);
  ASSERT_TRUE(Runner::framesUntil([] { return still(); }, 10));
  EXPECT_EQ(pieceOn(11), piece);
  EXPECT_EQ(heard("00_movies", 2033, "02_14_base"), slides + 1);
  ASSERT_TRUE(Runner::leftButton(false));
  // Resting on a place it cannot reach moves nothing.
  clickPlace(15);
  pointAtPlace(15);
  ASSERT_TRUE(Runner::leftButton(true));
  pointAtPlace(17);
  Runner::frames(10);
  EXPECT_FALSE(board().gliding);
  ASSERT_TRUE(Runner::leftButton(false));
  // Put back for the next test: 11 up to 16.
  clickPlace(11);
  clickPlace(16);
  ASSERT_TRUE(Runner::framesUntil([] { return still(); }, 10));
  EXPECT_EQ(pieceOn(16), piece);
}

// Near misses of the board's end: the way to the goal played but for its last slide; that
// last piece slid instead to each other free place it reaches (and back); and the last slide
// played after another piece was slid out of its goal block (both then slid back). The board
// never ends: no lights, no sound of it, no answer.
TEST_F(Sorting, NearMissesOfTheLastSlideEndNothing) {
  const std::vector<Move> way = solve(grid());
  ASSERT_GE(way.size(), 2u);
  const int answers = heard("00_game_interface", 151, "02_14_base"), over = heard("interface", 20001);
  const int ends = heard("00_movies", 6001, "02_14_base");
  const auto slide = [&](const Move& m) {
    if (board().selected != m.from) clickPlace(m.from);
    ASSERT_EQ(board().selected, m.from);
    clickPlace(m.to);
    ASSERT_TRUE(Runner::framesUntil([] { return still(); }, 10));
    ASSERT_GT(grid()[m.to], 0);
  };
  const auto expectNotEnded = [&] {
    Runner::frames(3);
    EXPECT_EQ(board().exitFlag, 0);
    EXPECT_EQ(heard("00_movies", 6001, "02_14_base"), ends);
    EXPECT_EQ(heard("00_game_interface", 151, "02_14_base"), answers);
    EXPECT_EQ(heard("interface", 20001), over);
  };
  for (size_t n = 0; n + 1 < way.size(); ++n) {
    SCOPED_TRACE(n);
    ASSERT_NO_FATAL_FAILURE(slide(way[n]));
  }
  {
    SCOPED_TRACE("one slide short of the goal");
    expectNotEnded();
  }
  const Move last = way.back();
  const Grid shortOfGoal = grid();
  for (const Move& m : slides(shortOfGoal)) {
    if (m.from != last.from || m.to == last.to) continue;
    SCOPED_TRACE("the last piece slid to place " + std::to_string(m.to) + " in place of " + std::to_string(last.to));
    ASSERT_NO_FATAL_FAILURE(slide(m));
    expectNotEnded();
    ASSERT_NO_FATAL_FAILURE(slide({m.to, m.from}));
  }
  // A piece of a goal block slid out to a place that leaves the last slide open.
  const auto inGoal = [](int group, int place) {
    for (int q : kSortGroupRows[group - 1].goal)
      if (q == place) return true;
    return false;
  };
  const auto reaches = [](const Grid& g, const Move& want) {
    for (const Move& m : slides(g))
      if (m.from == want.from && m.to == want.to) return true;
    return false;
  };
  int outs = 0;
  for (const Move& m : slides(shortOfGoal)) {
    const int group = shortOfGoal[m.from];
    if (m.from == last.from || !inGoal(group, m.from) || inGoal(group, m.to)) continue;
    Grid after = shortOfGoal;
    after[m.to] = group;
    after[m.from] = 0;
    if (!reaches(after, last)) continue;
    SCOPED_TRACE("the last slide played with the piece of place " + std::to_string(m.from) + " slid out to " +
                 std::to_string(m.to));
    ASSERT_NO_FATAL_FAILURE(slide(m));
    ASSERT_NO_FATAL_FAILURE(slide(last));
    expectNotEnded();
    ASSERT_NO_FATAL_FAILURE(slide({last.to, last.from}));
    ASSERT_NO_FATAL_FAILURE(slide({m.to, m.from}));
    if (++outs == 2) break;
  }
  EXPECT_GT(outs, 0) << "no piece of a goal block can be slid out with the last slide left open";
  EXPECT_EQ(grid(), shortOfGoal);
  expectNotEnded();
}

TEST_F(Sorting, TheBoardPlayedToItsEndLightsUpForFiveSecondsAndEndsOnce) {
  const std::vector<Move> way = solve(grid());
  ASSERT_FALSE(way.empty());
  const int answers = heard("00_game_interface", 151, "02_14_base"), over = heard("interface", 20001);
  for (size_t n = 0; n < way.size(); ++n) {
    SCOPED_TRACE(n);
    const Move& m = way[n];
    if (board().selected != m.from) clickPlace(m.from);
    ASSERT_EQ(board().selected, m.from);
    clickPlace(m.to);
    ASSERT_TRUE(Runner::framesUntil([] { return still(); }, 10));
    ASSERT_EQ(grid()[m.to] > 0, true);
    if (n + 1 < way.size()) {
      ASSERT_EQ(board().exitFlag, 0);
    }
  }
  ASSERT_EQ(board().exitFlag, 1);
  const int clock = g_frame.gameClock - static_cast<int>(board().exitProgress * 5000.0f + 0.5f);
  Runner::frame();
  EXPECT_EQ(heard("00_movies", 6001, "02_14_base"), 1);
  EXPECT_EQ(board().selected, -1);
  // Every highlight rises; places are not heard.
  Runner::frames(10);
  const readout::SortingBoard lit = board();
  for (const auto& s : lit.pieces) EXPECT_EQ(s.alpha, 1.0f);
  EXPECT_FLOAT_EQ(tb::manualColour("02_14_item2_3_screen", Ogre::LBX_MODULATE), 1.0f);
  const Grid solved = grid();
  tb::pointOnto(zoneName(way.back().from));
  tb::clickHere();
  Runner::notify("02_14_base", 301);
  Runner::frame();
  EXPECT_EQ(board().selected, -1);
  EXPECT_EQ(heard("00_game_interface", 151, "02_14_base"), answers);
  ASSERT_GE(tb::msUntil([&] { return heard("interface", 20001) > over; }, 400), 0);
  EXPECT_NEAR(g_frame.gameClock - clock, 5000, 40);
  EXPECT_EQ(heard("00_game_interface", 151, "02_14_base"), answers + 1);
  // Ended for good: places and skips change nothing.
  Runner::notify("02_14_base", 301);
  Runner::notify("02_14_base", 151);
  Runner::frames(2);
  tb::pointOnto(zoneName(way.back().to));
  tb::clickHere();
  Runner::frames(3);
  EXPECT_EQ(grid(), solved);
  EXPECT_EQ(board().selected, -1);
  EXPECT_EQ(heard("00_game_interface", 151, "02_14_base"), answers + 1);
  EXPECT_EQ(heard("interface", 20001), over + 1);
}

}  // namespace

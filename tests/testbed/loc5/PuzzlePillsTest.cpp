// The pills of room 13 of location 5 on the fixture folder, in the test process at 50 frames
// a second of game clock, with the scripts' random numbers fixed and the dialog player as a
// recorder: nothing taken before the first cup; the asked kind always still on the table;
// pills clicked with the real pointer and button (xdotool) flying into the cup; clicks while
// the cup moves or a pill flies; a wrong pill and the fresh table after its line; a new game
// in a flight; the table emptied and its single ending; the report after the puzzle. Real
// Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "LocStart.h"
#include "PuzzleSupport.h"
#include "TestSupport.h"
#include "objects/GameObject.h"
#include "probes/Loc45.h"
#include "sc-hdr/tables/Pills.h"
#include "services/ObjectServices.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

using tb::heard;
using Runner = tb::GameRunner;
using Cup = readout::CupState;

std::string pillName(int n) {
  char b[32];
  std::snprintf(b, sizeof b, "05_13_pill_%02d", n + 1);
  return b;
}

class Pills : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("loc5_pills");
    Runner::startOn("loc1", s_dir->path(), tb::locStartVars(5, 13, 67),
                    tb::standIn("00_game_interface") + tb::standIn("00_movies") + tb::standIn("interface") +
                        tb::standIn("02_dialogs") + tb::standIn("05_04_tabletki"));
    ASSERT_TRUE(tb::loaderFadeOver());
    tb::enterPuzzleRoom("05_13_Camera01_cam");
  }

  static readout::PillsTable base() { return readout::pillsTable().value(); }
  static void newGame(unsigned seed) {
    ObjectServices::seedRandomValue(seed);
    Runner::notify("05_13_base", 151);
    Runner::frames(2);
  }
  static void cupUp() {
    ASSERT_TRUE(Runner::framesUntil([] { return base().cup == Cup::kWaiting && base().flying == -1; }, 100));
  }
  // A pill of the asked kind (the first one left), or of another kind.
  static int pillOfKind(bool asked) {
    const readout::PillsTable b = base();
    for (int n = 0; n < static_cast<int>(b.pills.size()); ++n)
      if (!b.pills[n].taken && (b.pills[n].kind == b.askedKind) == asked) return n;
    return -1;
  }
  static void click(int n) {
    tb::pointOnto(pillName(n));
    tb::clickHere();
    Runner::frame();
  }
  // A pill left on the table of the kind `off` from the asked one (-1 the kind before it, +1
  // the kind after it), or -1.
  static int pillOfKindOff(int off) {
    const readout::PillsTable b = base();
    for (int n = 0; n < static_cast<int>(b.pills.size()); ++n)
      if (!b.pills[n].taken && b.pills[n].kind == b.askedKind + off) return n;
    return -1;
  }
  static bool askedKindOnTable() {
    const readout::PillsTable b = base();
    for (const auto& p : b.pills)
      if (!p.taken && p.kind == b.askedKind) return true;
    return false;
  }
  static int taken() {
    int n = 0;
    for (const auto& p : base().pills) n += p.taken;
    return n;
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* Pills::s_dir = nullptr;

TEST_F(Pills, NoPillIsTakenBeforeTheFirstCupHasRisen) {
  EXPECT_EQ(tb::occurrences(Runner::problems(), "05_13_"), 0) << Runner::problems();
  EXPECT_EQ(base().cup, Cup::kWaiting);
  EXPECT_EQ(base().askedKind, -1);
  for (int n : {0, 7, 19}) Runner::notify("05_13_base", 201 + n);
  Runner::frames(3);
  EXPECT_EQ(base().flying, -1);
  EXPECT_EQ(base().wrong, 0);
  EXPECT_EQ(heard("02_dialogs", 5021, "05_13_base"), 0);
  // Laid out at creation already: every pill on a place of its own.
  const std::vector<int> laid = base().places;
  ASSERT_EQ(laid.size(), static_cast<size_t>(kPillCount));
  std::set<int> places(laid.begin(), laid.end());
  EXPECT_EQ(places.size(), 20u);
  const Ogre::Vector3 p = Runner::object(pillName(3))->node->getPosition();
  EXPECT_EQ(p, Ogre::Vector3(kPillPlaces[base().places[3]].x, 0, kPillPlaces[base().places[3]].z));
}

TEST_F(Pills, ClicksWhileTheCupMovesOrAPillFliesDoNothing) {
  newGame(ObjectServices::kFixedRandomSeed);
  ASSERT_EQ(base().cup, Cup::kRising);
  Runner::notify("05_13_base", 201 + pillOfKind(true));
  Runner::frame();
  EXPECT_EQ(base().flying, -1);
  cupUp();
  const int first = pillOfKind(true);
  click(first);
  ASSERT_EQ(base().flying, first);
  // A second pill of the kind, and one of another, while the first flies.
  Runner::notify("05_13_base", 201 + pillOfKind(true));
  Runner::notify("05_13_base", 201 + pillOfKind(false));
  Runner::frame();
  EXPECT_EQ(base().flying, first);
  EXPECT_EQ(base().wrong, 0);
  ASSERT_TRUE(Runner::framesUntil([] { return base().flying == -1; }, 30));
  EXPECT_EQ(base().cup, Cup::kSinking);
  EXPECT_FALSE(Runner::object(pillName(first))->entity->isVisible());
  Runner::notify("05_13_base", 201 + pillOfKind(true));
  Runner::frame();
  EXPECT_EQ(base().flying, -1);
  EXPECT_EQ(heard("00_movies", 5005, "05_13_base") + heard("00_movies", 5006, "05_13_base") +
                heard("00_movies", 5007, "05_13_base"),
            1);
}

TEST_F(Pills, TheAskedKindIsAlwaysStillOnTheTable) {
  for (unsigned seed : {1u, 77u, 4242u}) {
    SCOPED_TRACE(seed);
    newGame(seed);
    // Pills taken until one kind is all gone and others are thin on the table.
    for (int round = 0; round < 14; ++round) {
      cupUp();
      ASSERT_TRUE(askedKindOnTable()) << "round " << round;
      Runner::notify("05_13_base", 201 + pillOfKind(true));
      Runner::frame();
      ASSERT_NE(base().flying, -1);
    }
  }
}

TEST_F(Pills, AWrongPillBringsEveryPillBackOnNewPlacesAfterItsLine) {
  newGame(ObjectServices::kFixedRandomSeed);
  for (int i = 0; i < 3; ++i) {
    cupUp();
    Runner::notify("05_13_base", 201 + pillOfKind(true));
    Runner::frame();
  }
  cupUp();
  ASSERT_EQ(taken(), 3);
  std::vector<int> before = base().places;
  const int lines = heard("02_dialogs", 5021, "05_13_base");
  click(pillOfKind(false));
  EXPECT_EQ(base().wrong, 1);
  EXPECT_EQ(heard("02_dialogs", 5021, "05_13_base"), lines + 1);
  // While the line plays the cup stays up and no pill is taken.
  Runner::notify("05_13_base", 201 + pillOfKind(true));
  Runner::frames(20);
  EXPECT_EQ(base().flying, -1);
  EXPECT_EQ(base().cup, Cup::kWaiting);
  EXPECT_EQ(taken(), 3);
  Runner::notify("05_13_base", 5021);
  Runner::frame();
  EXPECT_EQ(base().wrong, 0);
  EXPECT_EQ(taken(), 0);
  int moved = 0;
  for (int n = 0; n < kPillCount; ++n) {
    SCOPED_TRACE(pillName(n));
    EXPECT_TRUE(Runner::object(pillName(n))->entity->isVisible());
    EXPECT_EQ(Runner::object(pillName(n))->node->getPosition().x, kPillPlaces[base().places[n]].x);
    moved += base().places[n] != before[n];
  }
  EXPECT_GT(moved, 10);
  EXPECT_EQ(base().cup, Cup::kRising);
  // A second answer the table is not waiting for lays nothing out.
  cupUp();
  Runner::notify("05_13_base", 201 + pillOfKind(true));
  Runner::frame();
  before = base().places;
  Runner::notify("05_13_base", 5021);
  Runner::frame();
  EXPECT_EQ(base().places, before);
  EXPECT_NE(base().flying, -1);
}

TEST_F(Pills, ANewGameInAFlightLaysTheTableOutAgainAndDropsTheFlight) {
  newGame(ObjectServices::kFixedRandomSeed);
  cupUp();
  const int n = pillOfKind(true);
  Runner::notify("05_13_base", 201 + n);
  Runner::frames(3);
  ASSERT_EQ(base().flying, n);
  newGame(5);
  EXPECT_EQ(base().flying, -1);
  EXPECT_EQ(taken(), 0);
  EXPECT_EQ(Runner::object(pillName(n))->node->getPosition().z, kPillPlaces[base().places[n]].z);
  Runner::frames(30);
  EXPECT_EQ(taken(), 0);
}

// Near misses: a pill of another kind picked at the first cup, and with only two pills left;
// a pill of the kind just before the asked one, and of the kind just after it.
// Each costs the table: the wrong pill's line, and at its end every pill back on the table;
// the puzzle never ends and the story does not move on.
TEST_F(Pills, AWrongPickEvenWithTwoPillsLeftLaysTheWholeTableOutAgain) {
  struct Case {
    const char* what;
    int left;  // the pills on the table when the wrong one is picked
    int off;   // the wrong pill's kind from the asked one (0: any other kind)
  };
  const Case cases[] = {{"the first pick wrong", kPillCount, 0},
                        {"a wrong pick with two pills left", 2, 0},
                        {"the kind before the asked one", kPillCount, -1},
                        {"the kind after the asked one", kPillCount, +1}};
  const int progress = Runner::var("game_progress");
  const int overs = heard("interface", 20001), answers = heard("00_game_interface", 151, "05_13_base");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    newGame(ObjectServices::kFixedRandomSeed);
    // A deal whose first cup asks a kind with a neighbour on that side.
    for (unsigned seed = 1; c.off != 0 && seed < 40; ++seed) {
      ASSERT_NO_FATAL_FAILURE(cupUp());
      if (pillOfKindOff(c.off) != -1) break;
      newGame(seed);
    }
    for (int round = 0; round < kPillCount && kPillCount - taken() > c.left; ++round) {
      ASSERT_NO_FATAL_FAILURE(cupUp());
      const int right = pillOfKind(true);
      ASSERT_NE(right, -1);
      Runner::notify("05_13_base", 201 + right);
      Runner::frame();
      ASSERT_EQ(base().flying, right);
      ASSERT_TRUE(Runner::framesUntil([] { return base().flying == -1; }, 30));
    }
    ASSERT_EQ(kPillCount - taken(), c.left);
    ASSERT_NO_FATAL_FAILURE(cupUp());
    const int wrong = c.off == 0 ? pillOfKind(false) : pillOfKindOff(c.off);
    ASSERT_NE(wrong, -1) << "no pill of that kind is left";
    const int lines = heard("02_dialogs", 5021, "05_13_base");
    click(wrong);
    EXPECT_EQ(base().wrong, 1);
    EXPECT_EQ(heard("02_dialogs", 5021, "05_13_base"), lines + 1);
    EXPECT_EQ(kPillCount - taken(), c.left);
    Runner::notify("05_13_base", 5021);
    Runner::frames(2);
    EXPECT_EQ(base().wrong, 0);
    EXPECT_EQ(taken(), 0);
    for (int n = 0; n < kPillCount; ++n) EXPECT_TRUE(Runner::object(pillName(n))->entity->isVisible()) << n;
    EXPECT_FALSE(base().ended);
    EXPECT_EQ(Runner::var("game_progress"), progress);
    EXPECT_EQ(heard("interface", 20001), overs);
    EXPECT_EQ(heard("00_game_interface", 151, "05_13_base"), answers);
  }
}

TEST_F(Pills, TheEmptiedTableEndsThePuzzleOnceAndTheReportGoesOutAfterIt) {
  newGame(ObjectServices::kFixedRandomSeed);
  while (taken() < kPillCount) {
    SCOPED_TRACE(taken());
    cupUp();
    ASSERT_TRUE(askedKindOnTable());
    EXPECT_EQ(heard("interface", 20001), 0);
    click(pillOfKind(true));
    ASSERT_TRUE(Runner::framesUntil([] { return base().flying == -1; }, 30));
  }
  ASSERT_TRUE(Runner::framesUntil([] { return base().ended; }, 40));
  Runner::frames(30);
  EXPECT_EQ(Runner::var("game_progress"), 68);
  EXPECT_EQ(heard("interface", 20001), 1);
  EXPECT_EQ(heard("00_game_interface", 151, "05_13_base"), 1);
  // A finished table stays finished: a late line's end, a new game and a skip change nothing.
  for (int n : {5021, 151, 301, 201}) Runner::notify("05_13_base", n);
  Runner::frames(20);
  EXPECT_EQ(taken(), kPillCount);
  EXPECT_EQ(heard("interface", 20001), 1);
  // The scenario's 152 after the puzzle reports the pills.
  Runner::notify("05_13_base", 152);
  Runner::frames(2);
  EXPECT_EQ(heard("05_04_tabletki", 100, "05_13_base"), 1);
  EXPECT_EQ(heard("00_game_interface", 151, "05_13_base"), 2);
}

}  // namespace

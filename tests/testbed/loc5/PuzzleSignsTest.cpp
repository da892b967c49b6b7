// The signs board of room 14 of location 5 on the fixture folder, in the test process at 50
// frames a second of game clock, with the scripts' random numbers fixed: the board dealt
// when the base is made; strips taken, dragged and dropped with the real pointer and button
// (xdotool): onto their own slots, onto another free run of the same kinds, partly over a
// placed strip, inside the tray; a quick click that keeps the strip and the dropping click
// that takes nothing; the last strip settling and the single ending. Real Ogre with the GL
// render system in a real X window.
#include "GameRunner.h"
#include "LocStart.h"
#include "PuzzleSupport.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "input/Picking.h"
#include "objects/GameObject.h"
#include "probes/Loc45.h"
#include "sc-hdr/tables/Signs.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using tb::heard;
using Runner = tb::GameRunner;
using readout::SignsPoint;
using readout::SignStrip;
using readout::StripState;

std::string signName(int s) {
  char b[32];
  std::snprintf(b, sizeof b, "05_14_sign_%02d", s + 1);
  return b;
}

class Signs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("loc5_signs");
    Runner::startOn("loc1", s_dir->path(), tb::locStartVars(5, 14, 74),
                    tb::standIn("00_game_interface") + tb::standIn("00_movies") + tb::standIn("interface") +
                        tb::standIn("05_08_az_mom"));
    ASSERT_TRUE(tb::loaderFadeOver());
    tb::enterPuzzleRoom("05_14_Camera01_cam");
  }
  void SetUp() override {
    ASSERT_TRUE(Runner::framesUntil([] { return still(); }, 200));
  }

  static readout::SignsBoard base() { return readout::signsBoard().value(); }
  static int strips() { return static_cast<int>(base().strips.size()); }
  static SignStrip strip(int g) { return base().strips.at(g); }
  static SignsPoint firstPos(int g) { return base().signPos[strip(g).first]; }
  static bool still() {
    const readout::SignsBoard b = base();
    for (const SignStrip& s : b.strips)
      if (s.state != StripState::kResting) return false;
    return b.held == -1;
  }
  static int pointerX() { return static_cast<int>(g_app.input->cursorX * 1024.0f + 0.5f); }
  static int pointerY() { return static_cast<int>(g_app.input->cursorY * 768.0f + 0.5f); }
  static int settled() { return heard("00_movies", 5015, "05_14_base"); }

  // The real pointer onto one of the strip's signs that nothing else covers.
  static bool pointAtStrip(int g) {
    for (int j = 0; j < strip(g).size; ++j) {
      CGameObject* o = Runner::object(signName(strip(g).first + j));
      float x = 0, y = 0;
      if (!o || !objectScreenPos(o, x, y) || !Runner::pointerTo(x, y)) continue;
      if (Runner::framesUntil([&] { return g_app.hovered == o; }, 10)) return true;
    }
    return false;
  }
  // The strip taken by a press held past the grace, its first sign dragged onto `to`.
  static void takeAndDrag(int g, SignsPoint to) {
    ASSERT_TRUE(pointAtStrip(g)) << "strip " << g << " is covered";
    ASSERT_TRUE(Runner::leftButton(true));
    Runner::frames(12);
    ASSERT_EQ(base().held, g);
    const SignsPoint from = firstPos(g);
    ASSERT_TRUE(Runner::pointerToPixel(pointerX() + static_cast<int>(std::lround(to.x - from.x)),
                                       pointerY() - static_cast<int>(std::lround(to.z - from.z))));
    ASSERT_EQ(firstPos(g).x, to.x);
    ASSERT_EQ(firstPos(g).z, to.z);
  }
  static void carry(int g, SignsPoint to) {
    takeAndDrag(g, to);
    ASSERT_TRUE(Runner::leftButton(false));
    Runner::frame();
    ASSERT_EQ(base().held, -1);
  }
  // Until every strip rests, and what the base sent has reached the recorders.
  static void settle() {
    ASSERT_TRUE(Runner::framesUntil([] { return still(); }, 200));
    Runner::frames(2);
  }
  // Strips a and c, and a run of slots from `slot` that c's kinds fit, over a's own slots
  // while c's own slots stay clear of a's.
  static bool overlappingPair(int& a, int& c, int& slot) {
    const readout::SignsBoard board = base();
    const std::vector<SignStrip>& all = board.strips;
    for (int p = 0; p < static_cast<int>(all.size()); ++p)
      for (int q = 0; q < static_cast<int>(all.size()); ++q)
        for (int i = 0; i < kSignSlots; ++i) {
          if (p == q || i == all[q].first || !fits(board, q, i)) continue;
          const bool over = i < all[p].first + all[p].size && all[p].first < i + all[q].size;
          const bool ownFree = all[q].first + all[q].size <= all[p].first || all[p].first + all[p].size <= all[q].first;
          if (over && ownFree) {
            a = p, c = q, slot = i;
            return true;
          }
        }
    return false;
  }
  static bool fits(const readout::SignsBoard& b, int g, int slot) {
    const SignStrip& s = b.strips[g];
    if (slot / kSignsInRow != (slot + s.size - 1) / kSignsInRow) return false;
    for (int j = 0; j < s.size; ++j)
      if (b.slotKind[slot + j] != b.slotKind[s.first + j]) return false;
    return true;
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* Signs::s_dir = nullptr;

TEST_F(Signs, TheBoardIsDealtWhenTheBaseIsMade) {
  EXPECT_EQ(tb::occurrences(Runner::problems(), "05_14_"), 0) << Runner::problems();
  int covered = 0;
  for (int g = 0; g < strips(); ++g) {
    SCOPED_TRACE(g);
    const SignStrip s = strip(g);
    EXPECT_EQ(s.first, covered);
    EXPECT_GE(s.size, 1);
    EXPECT_LE(s.size, 4);
    EXPECT_EQ(s.first / 12, (s.first + s.size - 1) / 12);
    covered += s.size;
    const SignsPoint p = firstPos(g);
    EXPECT_GE(p.x, 178.0f);
    EXPECT_LE(p.x, 846.0f - 30.0f * s.size);
    EXPECT_GE(-p.z, 406.0f);
    EXPECT_LE(-p.z, 546.0f);
    for (int j = 0; j < s.size; ++j) {
      const int k = s.first + j;
      EXPECT_EQ(Runner::object(signName(k))->node->getPosition(), Ogre::Vector3(p.x + 30.0f * j, 0, p.z));
      EXPECT_EQ(Runner::object(signName(k))->entity->getSubEntity(0)->getMaterialName(),
                "05_14_sign" + std::to_string(base().slotKind[k]));
    }
  }
  EXPECT_EQ(covered, 36);
  // The slots: pictures in rows of twelve, each back 36 nearer the tray.
  EXPECT_EQ(Runner::object("05_14_signg_14")->node->getPosition(), Ogre::Vector3(362, 0, -258));
  EXPECT_EQ(Runner::object("05_14_signb_14")->node->getPosition(), Ogre::Vector3(362, 0, -294));
  EXPECT_EQ(Runner::object("05_14_signg_14")->entity->getRenderQueueGroup(), 10);
  // The scenario's opening 151 is no new game.
  const SignsPoint before = firstPos(0);
  Runner::notify("05_14_base", 151);
  Runner::frames(2);
  EXPECT_EQ(firstPos(0).x, before.x);
}

TEST_F(Signs, AQuickClickKeepsTheStripAndTheClickThatDropsItTakesNone) {
  int a = 0;
  while (a < strips() && !pointAtStrip(a)) ++a;
  ASSERT_LT(a, strips());
  tb::clickHere();
  Runner::frames(15);
  EXPECT_EQ(base().held, a);
  EXPECT_EQ(Runner::object(signName(strip(a).first))->entity->getRenderQueueGroup(), 90);
  // The strip follows the pointer, so the next click lands on one of its own signs: it
  // drops the strip there and takes nothing.
  ASSERT_TRUE(Runner::pointerToPixel(pointerX() + 20, pointerY() - 10));
  tb::clickHere();
  Runner::frames(15);
  EXPECT_EQ(base().held, -1);
  EXPECT_EQ(strip(a).state, StripState::kResting);  // dropped in the tray, where it lies
  EXPECT_EQ(Runner::object(signName(strip(a).first))->entity->getRenderQueueGroup(), 89 - a);
  // The next press takes, and a release after the grace drops.
  ASSERT_TRUE(Runner::leftButton(true));
  Runner::frames(12);
  EXPECT_EQ(base().held, a);
  ASSERT_TRUE(Runner::leftButton(false));
  Runner::frame();
  EXPECT_EQ(base().held, -1);
}

TEST_F(Signs, AStripSettlesOnAnotherFreeRunOfItsKindsAndTakenAgainFreesIt) {
  // A strip of one sign and a free slot of its kind other than its own.
  int g = -1, slot = -1;
  const readout::SignsBoard board = base();
  const std::vector<SignStrip>& all = board.strips;
  for (int c = 0; c < static_cast<int>(all.size()) && g == -1; ++c)
    for (int i = 0; i < kSignSlots && g == -1; ++i)
      if (all[c].size == 1 && i != all[c].first && fits(board, c, i)) g = c, slot = i;
  ASSERT_NE(g, -1);
  const int sounds = settled();
  carry(g, SignsPoint{base().restPos[slot].x + 9, base().restPos[slot].z - 9});
  EXPECT_EQ(strip(g).state, StripState::kSlidingOn);
  settle();
  EXPECT_EQ(strip(g).placed, 1);
  EXPECT_EQ(strip(g).slot, slot);
  EXPECT_EQ(settled(), sounds + 1);
  EXPECT_EQ(firstPos(g).x, base().restPos[slot].x);
  EXPECT_TRUE(base().slotCovered[slot]);
  // Taken again its slot is free at once; dropped in the tray it stays exactly there.
  takeAndDrag(g, SignsPoint{500, -480});
  EXPECT_FALSE(base().slotCovered[slot]);
  ASSERT_TRUE(Runner::leftButton(false));
  Runner::frames(3);
  EXPECT_EQ(strip(g).state, StripState::kResting);
  EXPECT_EQ(firstPos(g).x, 500.0f);
  EXPECT_EQ(firstPos(g).z, -480.0f);
}

// Near misses of the kinds: a strip of two or more signs dropped right onto a free run of
// slots that fits its first sign and not the rest, and onto one that fits all its signs but
// the first. It settles on neither and slides back into the tray.
TEST_F(Signs, AStripOnARunThatFitsItsFirstSignOnlyOrAllButItsFirstDoesNotSettle) {
  struct Case {
    const char* what;
    bool firstFits;  // the run's first slot fits the strip's first sign; the rest: the opposite
  };
  const Case cases[] = {{"a run that fits its first sign and not the rest", true},
                        {"a run that fits all its signs but the first", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const readout::SignsBoard board = base();
    int g = -1, slot = -1;
    for (int q = 0; q < static_cast<int>(board.strips.size()) && g == -1; ++q) {
      const SignStrip& st = board.strips[q];
      if (st.size < 2 || st.placed) continue;
      for (int i = 0; i + st.size <= kSignSlots && g == -1; ++i) {
        if (i == st.first || i / kSignsInRow != (i + st.size - 1) / kSignsInRow) continue;
        bool free = true, restFits = true;
        for (int j = 0; j < st.size; ++j) free = free && !board.slotCovered[i + j];
        for (int j = 1; j < st.size; ++j) restFits = restFits && board.slotKind[i + j] == board.slotKind[st.first + j];
        const bool firstFits = board.slotKind[i] == board.slotKind[st.first];
        if (free && firstFits == c.firstFits && restFits == !c.firstFits && pointAtStrip(q)) g = q, slot = i;
      }
    }
    ASSERT_NE(g, -1) << "no such run on this board";
    const int sounds = settled();
    carry(g, base().restPos[slot]);
    EXPECT_NE(strip(g).state, StripState::kSlidingOn);
    settle();
    EXPECT_EQ(strip(g).placed, 0);
    EXPECT_EQ(settled(), sounds);
    for (int j = 0; j < strip(g).size; ++j) EXPECT_FALSE(base().slotCovered[slot + j]) << j;
    EXPECT_FALSE(base().ended);
  }
}

TEST_F(Signs, AStripDroppedPartlyOverAPlacedStripSlidesBackIntoTheTray) {
  // A placed strip a, and a strip c whose kinds fit a run of slots over a's.
  int a = -1, c = -1, slot = -1;
  ASSERT_TRUE(overlappingPair(a, c, slot));
  carry(a, base().restPos[strip(a).first]);
  settle();
  ASSERT_EQ(strip(a).placed, 1);
  const SignsPoint drop = base().restPos[slot];
  carry(c, drop);
  // Over the board and off every fitting free run: back to the nearest point of the tray,
  // four times as fast as a strip settles.
  EXPECT_EQ(strip(c).state, StripState::kSlidingBack);
  EXPECT_EQ(strip(c).target.x, std::min(drop.x, 846.0f - 30.0f * strip(c).size));
  EXPECT_EQ(strip(c).target.z, -406.0f);
  const int ms = tb::msUntil([&] { return strip(c).state == StripState::kResting; }, 100);
  EXPECT_LE(ms, 1000 * (406.0f + drop.z) / 400.0f + 40);
  EXPECT_EQ(strip(c).placed, 0);
  EXPECT_EQ(strip(a).placed, 1);
}

// The slots a strip glides onto are taken from its drop on: a second strip dropped over
// them meanwhile finds no room there. The game clock runs 2 ms a frame, so the
// first strip still glides while the second is clicked up and clicked down.
TEST_F(Signs, AStripDroppedOverTheSlotsAnotherStillGlidesOntoFindsNoRoom) {
  int a = -1, c = -1, slot = -1;
  ASSERT_TRUE(overlappingPair(a, c, slot));
  struct SlowClock {
    SlowClock() { Runner::setFrameSeconds(0.002f); }
    ~SlowClock() { Runner::setFrameSeconds(tb::kFrameSeconds); }
  };
  // Strip a dragged 14 units off its own slots, past its grace, and let go on the slow
  // clock: 140 ms of gliding, 70 frames.
  const SignsPoint own = base().restPos[strip(a).first];
  ASSERT_NO_FATAL_FAILURE(takeAndDrag(a, SignsPoint{own.x + 10, own.z - 10}));
  {
    SlowClock slow;
    ASSERT_TRUE(Runner::leftButton(false));
    ASSERT_EQ(base().held, -1);
    ASSERT_EQ(strip(a).state, StripState::kSlidingOn);
    // Strip c taken by a click, carried over a's slots and dropped by the next click.
    ASSERT_TRUE(pointAtStrip(c)) << "strip " << c << " is covered";
    ASSERT_TRUE(Runner::leftButton(true));
    ASSERT_TRUE(Runner::leftButton(false));
    ASSERT_EQ(base().held, c);
    const SignsPoint from = firstPos(c), drop = base().restPos[slot];
    ASSERT_TRUE(Runner::pointerToPixel(pointerX() + static_cast<int>(std::lround(drop.x - from.x)),
                                       pointerY() - static_cast<int>(std::lround(drop.z - from.z))));
    ASSERT_EQ(firstPos(c).x, drop.x);
    ASSERT_EQ(strip(a).state, StripState::kSlidingOn) << "a settled before c came";
    ASSERT_TRUE(Runner::leftButton(true));
    ASSERT_TRUE(Runner::leftButton(false));
    ASSERT_EQ(base().held, -1);
    // Dropped right on them, c would settle at once.
    EXPECT_EQ(strip(c).placed, 0) << "c settled on slots a holds";
    EXPECT_NE(strip(c).state, StripState::kSlidingOn) << "c glides onto slots a holds";
  }
  settle();
  EXPECT_EQ(strip(a).placed, 1);
  EXPECT_EQ(strip(a).slot, strip(a).first);
  EXPECT_EQ(strip(c).placed, 0);
}

// Near misses with every strip on its slots but one strip of two or more signs: that strip
// dropped just out of its slots' reach, or a slot to either side, where it fits only in part.
// It slides back into the tray, and the game does not end: no story step, no answer, no word
// to the mother.
TEST_F(Signs, EveryStripPlacedButOneOffItsSlotsEndsNothing) {
  // Strips in turn, each as soon as the pointer can reach one of its signs over the others,
  // until one is left loose.
  const auto loose = [] {
    int n = 0;
    for (int g = 0; g < strips(); ++g) n += strip(g).placed ? 0 : 1;
    return n;
  };
  int last = -1;
  for (int pass = 0; pass < 4 && last == -1; ++pass)
    for (int g = 0; g < strips() && last == -1; ++g) {
      if (strip(g).placed || !pointAtStrip(g)) continue;
      if (loose() == 1) {
        last = g;
        break;
      }
      SCOPED_TRACE(g);
      carry(g, base().restPos[strip(g).first]);
      settle();
      ASSERT_EQ(strip(g).placed, 1);
    }
  ASSERT_NE(last, -1) << loose() << " strips loose";
  for (int g = 0; g < strips(); ++g) ASSERT_EQ(strip(g).placed, g == last ? 0 : 1) << g;
  const int progress = Runner::var("game_progress"), overs = heard("interface", 20001);
  const int answers = heard("00_game_interface", 151, "05_14_base"), words = heard("05_08_az_mom", 99, "05_14_base");
  struct Case {
    const char* what;
    float dx, dz;  // the drop's offset from the resting place of the strip's own first slot
  };
  const Case cases[] = {
      {"15 right of its slots", 15, 0}, {"15 below its slots", 0, -15}, {"11 off its slots either way", -11, 11},
      {"a slot to the right", 30, 0},   {"a slot to the left", -30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SignsPoint own = base().restPos[strip(last).first];
    const int sounds = settled();
    carry(last, SignsPoint{own.x + c.dx, own.z + c.dz});
    settle();
    EXPECT_EQ(strip(last).placed, 0);
    EXPECT_EQ(settled(), sounds);
    EXPECT_FALSE(base().ended);
    EXPECT_EQ(Runner::var("game_progress"), progress);
    EXPECT_EQ(heard("interface", 20001), overs);
    EXPECT_EQ(heard("00_game_interface", 151, "05_14_base"), answers);
    EXPECT_EQ(heard("05_08_az_mom", 99, "05_14_base"), words);
  }
}

TEST_F(Signs, EveryStripOnItsOwnSlotsEndsTheGameOnceWithItsMessagesInOrder) {
  const size_t from = Runner::log().size();
  // Strips in turn, each as soon as the pointer can reach one of its signs over the others.
  for (int pass = 0; pass < 4; ++pass) {
    for (int g = 0; g < strips(); ++g) {
      SCOPED_TRACE(g);
      if (strip(g).placed || !pointAtStrip(g)) continue;
      EXPECT_FALSE(base().ended);
      const int sounds = settled();
      carry(g, base().restPos[strip(g).first]);
      settle();
      EXPECT_EQ(strip(g).placed, 1);
      EXPECT_EQ(settled(), sounds + 1);
    }
  }
  Runner::frames(2);
  EXPECT_TRUE(base().ended);
  EXPECT_EQ(Runner::var("game_progress"), 75);
  const std::string log = Runner::log().substr(from);
  const size_t answer = log.find("test_echo 00_game_interface: notify 151 from 05_14_base");
  const size_t over = log.find("test_echo interface: notify 20001 from none");
  const size_t mom = log.find("test_echo 05_08_az_mom: notify 99 from 05_14_base");
  ASSERT_NE(mom, std::string::npos);
  EXPECT_LT(answer, over);
  EXPECT_LT(over, mom);
  // A solved board stays solved.
  Runner::notify("05_14_base", 301);
  Runner::notify("05_14_base", 101);
  Runner::frames(3);
  EXPECT_EQ(base().held, -1);
  EXPECT_EQ(heard("05_08_az_mom", 99, "05_14_base"), 1);
  EXPECT_EQ(heard("interface", 20001), 1);
}

}  // namespace

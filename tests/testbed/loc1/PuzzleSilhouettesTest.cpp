// The silhouettes puzzle of room 21 on location 1's fixture, in the test process at 50
// frames a second of game clock, with the scripts' random numbers fixed: the layout a new
// game deals; objects taken and dropped with the real pointer and button (xdotool) onto
// their own silhouettes, their partners', wrong shapes and the edges of the drop windows;
// the glide over the middle line; a silhouette taken by the object sent to it; the
// twelfth object's single ending. Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "Loc1Boards.h"
#include "Loc1Start.h"
#include "LocSuite.h"
#include "PuzzleSupport.h"
#include "TestSupport.h"
#include "probes/Loc1.h"
#include "services/ObjectServices.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using tb::heard;
using Runner = tb::GameRunner;
using Move = readout::SilhouetteMove;

class SilhouettesPuzzle : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &tb::startLocationSuite("silhouettes_puzzle", tb::loc1StartVars(),
                                    {"00_game_interface", "00_movies", "interface"});
    Runner::notify("01_cam_move", 82101);
    ASSERT_TRUE(tb::loaderFadeOver());
    ASSERT_EQ(Runner::var("cur_room"), 21);
    ScreenServices::setMouseCursor(0);
    Runner::frames(2);
  }
  void SetUp() override {
    ASSERT_TRUE(Runner::framesUntil([] { return still(); }, 200));
  }

  static readout::SilhouettesBoard board() { return tb::silhouettes(); }
  static readout::SilhouetteItem item(int k) { return board().items[k]; }
  static bool still() {
    for (const auto& it : board().items)
      if (it.move != Move::kAtRest) return false;
    return board().held == -1;
  }
  static Ogre::Vector3 nodeAt(const char* name) { return Runner::object(name)->node->getPosition(); }
  static void newGame() {
    Runner::notify("01_21_base", 151);
    Runner::frame();
  }
  static void carry(int a, int b, int dx, int dz) { tb::carrySilhouette(a, b, dx, dz); }

  static kt::TempDir* s_dir;
};
kt::TempDir* SilhouettesPuzzle::s_dir = nullptr;

// Frames of `seconds` for as long as it lives.
struct ShortFrames {
  explicit ShortFrames(float seconds) { Runner::setFrameSeconds(seconds); }
  ~ShortFrames() { Runner::setFrameSeconds(was); }
  const float was = Runner::frameSeconds();
};

int sounds() { return heard("00_movies", 1010, "01_21_base"); }

// Where the new game after the fixed seed puts entry k: its object's home, its silhouette.
struct Layout {
  float homeX, homeZ, silhouetteX, silhouetteZ;
};
const Layout kSeededLayout[12] = {
    {706, -128, 319, -264}, {319, -640, 706, -264}, {577, -640, 190, -264}, {448, -640, 577, -264},
    {706, -640, 448, -522}, {319, -128, 835, -264}, {577, -128, 448, -264}, {190, -128, 577, -522},
    {190, -640, 835, -522}, {835, -640, 706, -522}, {448, -128, 190, -522}, {835, -128, 319, -522},
};

TEST_F(SilhouettesPuzzle, TheFixedRandomNumbersDealOneLayout) {
  EXPECT_EQ(tb::occurrences(Runner::problems(), "01_21_"), 0) << Runner::problems();
  // Before a new game the objects stand where the scene puts them.
  EXPECT_EQ(nodeAt("01_21_bottle_01"), Ogre::Vector3(577, 0, -128));
  ObjectServices::seedRandomValue(ObjectServices::kFixedRandomSeed);
  newGame();
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(kSilhouettes[k].object);
    const auto it = item(k);
    const Layout& l = kSeededLayout[k];
    EXPECT_EQ(nodeAt(kSilhouettes[k].object), Ogre::Vector3(l.homeX, 0, l.homeZ));
    EXPECT_EQ(nodeAt(kSilhouettes[k].silhouette), Ogre::Vector3(l.silhouetteX, 0, l.silhouetteZ));
    EXPECT_EQ(it.home.x, l.homeX);
    EXPECT_EQ(it.home.z, l.homeZ);
    EXPECT_EQ(it.placed, 0);
    EXPECT_EQ(it.occupant, -1);
  }
}

TEST_F(SilhouettesPuzzle, ADropGlidesOntoAFittingSilhouetteWithinItsWindowOrHome) {
  constexpr int kUpper = 0, kLower = 1, kNamed = -1;
  struct Case {
    const char* what;
    int row;         // kNamed: object a onto silhouette b; else an object onto its own silhouette in that row
    int a, b;        // for kNamed
    int dx, toward;  // the drop's offset from the silhouette; toward the middle line when positive
    bool onto;
  };
  const Case cases[] = {
      {"own", kNamed, 6, 6, 0, 0, true},
      {"amulet 1 on amulet 3's", kNamed, 0, 2, 0, 0, true},
      {"amulet 3 on amulet 1's", kNamed, 2, 0, 0, 0, true},
      {"bottle 2 on bottle 3's", kNamed, 4, 5, 0, 0, true},
      {"bottle 3 on bottle 2's", kNamed, 5, 4, 0, 0, true},
      {"garlic", kNamed, 9, 8, 0, 0, true},
      {"stakes", kNamed, 10, 11, 0, 0, true},
      {"amulet 2 on amulet 1's", kNamed, 1, 0, 0, 0, false},
      {"amulet 1 on amulet 2's", kNamed, 0, 1, 0, 0, false},
      {"bottle 1 on bottle 2's", kNamed, 3, 4, 0, 0, false},
      {"dagger 1 on dagger 2's", kNamed, 6, 7, 0, 0, false},
      {"stake on garlic's", kNamed, 10, 8, 0, 0, false},
      {"upper, 99 toward", kUpper, 0, 0, 0, 99, true},
      {"upper, 100 toward", kUpper, 0, 0, 0, 100, false},
      {"upper, 39 away", kUpper, 0, 0, 0, -39, true},
      {"upper, 40 away", kUpper, 0, 0, 0, -40, false},
      {"upper, 39 right", kUpper, 0, 0, 39, 0, true},
      {"upper, 40 right", kUpper, 0, 0, 40, 0, false},
      {"upper, 39 left", kUpper, 0, 0, -39, 0, true},
      {"upper, 40 left", kUpper, 0, 0, -40, 0, false},
      {"lower, 99 toward", kLower, 0, 0, 0, 99, true},
      {"lower, 100 toward", kLower, 0, 0, 0, 100, false},
      {"lower, 39 away", kLower, 0, 0, 0, -39, true},
      {"lower, 40 away", kLower, 0, 0, 0, -40, false},
      {"lower, 39 right, 60 toward", kLower, 0, 0, 39, 60, true},
      {"lower, 40 left, 60 toward", kLower, 0, 0, -40, 60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    newGame();
    int a = c.a, b = c.b;
    if (c.row != kNamed)
      for (a = 0; a < 12; ++a)
        if ((board().items[a].silhouettePos.z > kSilhouetteMiddleZ) == (c.row == kUpper)) break;
    if (c.row != kNamed) b = a;
    ASSERT_LT(a, 12);
    const bool upper = board().items[b].silhouettePos.z > kSilhouetteMiddleZ;
    const int before = sounds();
    carry(a, b, c.dx, upper ? -c.toward : c.toward);
    EXPECT_EQ(item(a).targetSilhouette, c.onto ? b : -1);
    ASSERT_TRUE(Runner::framesUntil([] { return still(); }, 200));
    Runner::frame();
    const auto it = item(a);
    const readout::BoardPoint end = c.onto ? item(b).silhouettePos : it.home;
    EXPECT_EQ(nodeAt(kSilhouettes[a].object), Ogre::Vector3(end.x, 0, end.z));
    EXPECT_EQ(it.placed, c.onto ? 1 : 0);
    EXPECT_EQ(board().items[b].occupant, c.onto ? a : -1);
    EXPECT_EQ(sounds(), before + (c.onto ? 1 : 0));
    if (c.onto) {
      EXPECT_EQ(g_app.sceneMgr->getEntity(kSilhouettes[a].object)->getRenderQueueGroup(), 3);
    }
  }
}

TEST_F(SilhouettesPuzzle, ASilhouetteIsTakenByTheObjectSentToItUntilThatObjectIsTakenAgain) {
  ObjectServices::seedRandomValue(ObjectServices::kFixedRandomSeed);
  newGame();
  // Amulet 1 dropped 39 above the upper row's silhouette of its own: it glides down over
  // the middle line first, then up onto it; the silhouette is taken from the drop on. Its
  // glide is played at 5 ms frames, long enough in frames for the real clicks that carry
  // amulet 3 meanwhile.
  {
    const ShortFrames shortFrames(0.005f);
    carry(0, 0, 0, 39);
    ASSERT_NE(item(0).move, Move::kAtRest);
    EXPECT_EQ(item(0).occupant, 0);
    // Amulet 3 fits it too, but dropped there while amulet 1 is on its way, it goes home.
    carry(2, 0, 0, 0);
  }
  EXPECT_EQ(item(2).targetSilhouette, -1);
  EXPECT_EQ(item(2).move, Move::kGoingHome);
  EXPECT_EQ(item(0).occupant, 0);
  // Taken again on its way, amulet 1 stops there and the silhouette is free.
  ASSERT_NE(item(0).move, Move::kAtRest);
  EXPECT_EQ(item(0).pos.x, 319.0f);
  Runner::notify("01_21_base", 101);
  Runner::frame();
  EXPECT_EQ(board().held, 0);
  EXPECT_EQ(item(0).move, Move::kAtRest);
  EXPECT_EQ(item(0).occupant, -1);
  const readout::BoardPoint held = item(0).pos;
  Runner::frames(5);
  EXPECT_EQ(item(0).pos.z, held.z);
  // Nothing else is taken while it is in hand.
  Runner::notify("01_21_base", 103);
  Runner::frame();
  EXPECT_EQ(board().held, 0);
  // Carried off every silhouette and dropped, it goes home; then amulet 3 takes the
  // silhouette and amulet 1 amulet 3's.
  ASSERT_TRUE(tb::movePointerBy(64, 0));
  EXPECT_EQ(item(0).pos.x, held.x + 64);
  tb::clickHere();
  EXPECT_EQ(item(0).move, Move::kGoingHome);
  ASSERT_TRUE(Runner::framesUntil([] { return still(); }, 200));
  carry(2, 0, 0, 0);
  ASSERT_TRUE(Runner::framesUntil([] { return still(); }, 200));
  carry(0, 2, 0, 0);
  ASSERT_TRUE(Runner::framesUntil([] { return still(); }, 200));
  EXPECT_EQ(item(0).occupant, 2);
  EXPECT_EQ(item(2).occupant, 0);
  EXPECT_EQ(item(0).placed + item(2).placed, 2);
  // A placed object is not taken again.
  Runner::notify("01_21_base", 101);
  Runner::frame();
  EXPECT_EQ(board().held, -1);
}

// An object in hand follows the pointer 1:1 on the screen: the board shows a unit as a pixel.
TEST_F(SilhouettesPuzzle, AnObjectInHandTravelsOnTheScreenAsFarAsThePointer) {
  newGame();
  tb::pointOnto(kSilhouettes[3].object);
  tb::clickHere();
  ASSERT_EQ(board().held, 3);
  // Downwards (on the screen) from the upper row, upwards from the lower one.
  const int down = item(3).home.z > kSilhouetteMiddleZ ? 1 : -1;
  tb::expectFollowsPointer(kSilhouettes[3].object, {{-120, 0}, {0, 150 * down}, {160, -70 * down}, {-40, 80 * down}},
                           1.5f);
  tb::clickHere();
  ASSERT_TRUE(Runner::framesUntil([] { return still(); }, 200));
}

// Near misses of the twelfth object, with the other eleven settled: dropped just outside its
// own silhouette's window on every side. It glides home, and neither the ending's log line
// nor its messages follow.
TEST_F(SilhouettesPuzzle, TheTwelfthObjectJustOutsideItsWindowEndsNothing) {
  newGame();
  constexpr int kLast = 11;
  for (int k = 0; k < kLast; ++k) {
    SCOPED_TRACE(kSilhouettes[k].object);
    carry(k, k, 0, 0);
    ASSERT_TRUE(Runner::framesUntil([] { return still(); }, 200));
    ASSERT_EQ(item(k).placed, 1);
  }
  const bool upper = item(kLast).silhouettePos.z > kSilhouetteMiddleZ;
  struct Case {
    const char* what;
    int dx, toward;  // the drop's offset from the silhouette; toward the middle line when positive
  };
  const Case cases[] = {
      {"40 right", 40, 0},
      {"40 left", -40, 0},
      {"100 toward the middle line", 0, 100},
      {"40 away", 0, -40},
      {"39 right, 100 toward", 39, 100},
  };
  const int answers = heard("00_game_interface", 151, "01_21_base");
  const int overs = heard("interface", 20001);
  const int overLines = tb::occurrences(Runner::log(), "\n GAME OVER");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    carry(kLast, kLast, c.dx, upper ? -c.toward : c.toward);
    EXPECT_EQ(item(kLast).targetSilhouette, -1);
    ASSERT_TRUE(Runner::framesUntil([] { return still(); }, 200));
    Runner::frames(3);
    EXPECT_EQ(item(kLast).placed, 0);
    EXPECT_EQ(item(kLast).occupant, -1);
    EXPECT_EQ(nodeAt(kSilhouettes[kLast].object), Ogre::Vector3(item(kLast).home.x, 0, item(kLast).home.z));
    EXPECT_FALSE(board().ended);
    EXPECT_EQ(heard("00_game_interface", 151, "01_21_base"), answers);
    EXPECT_EQ(heard("interface", 20001), overs);
    EXPECT_EQ(tb::occurrences(Runner::log(), "\n GAME OVER"), overLines);
  }
}

TEST_F(SilhouettesPuzzle, TheTwelfthSettledObjectEndsThePuzzleOnce) {
  newGame();
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(kSilhouettes[k].object);
    carry(k, k, 0, 0);
    if (k < 11) {
      ASSERT_TRUE(Runner::framesUntil([] { return still(); }, 200));
    }
  }
  EXPECT_EQ(heard("00_game_interface", 151, "01_21_base"), 0);
  ASSERT_TRUE(Runner::framesUntil([] { return board().ended; }, 200));
  Runner::frames(2);
  EXPECT_EQ(heard("00_game_interface", 151, "01_21_base"), 1);
  EXPECT_EQ(heard("interface", 20001), 1);
  EXPECT_EQ(tb::occurrences(Runner::log(), "\n GAME OVER"), 1);
  Runner::notify("01_21_base", 301);
  Runner::notify("01_21_base", 151);
  Runner::frames(3);
  EXPECT_EQ(heard("00_game_interface", 151, "01_21_base"), 1);
  EXPECT_EQ(heard("interface", 20001), 1);
  EXPECT_EQ(item(11).placed, 1);
}

}  // namespace

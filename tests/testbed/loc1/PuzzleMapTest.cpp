// The map puzzle of room 19 on location 1's fixture, in the test process at 50 frames a
// second of game clock: pieces turned by real left and right clicks and dragged with the
// real pointer and button (xdotool); the drag threshold, refused turns, snaps only upright
// and at rest, placed pieces out of play, and the map fading in before the camera leaves
// for room 20; a skipped board takes no click. Beside it the silhouettes board of room 21,
// skipped while its last object glides. Real Ogre with the GL render system in a real X
// window.
#include "GameRunner.h"
#include "Loc1Boards.h"
#include "Loc1Start.h"
#include "LocSuite.h"
#include "PuzzleSupport.h"
#include "TestSupport.h"
#include "Waits.h"
#include "input/InputManager.h"
#include "objects/GameObject.h"
#include "probes/Loc1.h"
#include "sc-hdr/tables/MapPieces.h"
#include "sc-hdr/tables/Silhouettes.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

std::string zoneOf(int i) {
  char b[32];
  std::snprintf(b, sizeof b, "01_19_az_pc%02d", i + 1);
  return b;
}
std::string pieceOf(int i) {
  char b[32];
  std::snprintf(b, sizeof b, "01_19_pc%02d", i + 1);
  return b;
}

class MapPuzzle : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &tb::startLocationSuite("map_puzzle", tb::loc1StartVars(), {"00_game_interface", "00_movies", "interface"});
    enter(19);
  }
  void SetUp() override {
    ASSERT_TRUE(Runner::framesUntil([] { return !turning(); }, 100));
  }

  // The room made current through the camera manager, the pointer on.
  static void enter(int room) {
    Runner::notify("01_cam_move", 80001 + room * 100);
    ASSERT_TRUE(tb::loaderFadeOver());
    ASSERT_EQ(Runner::var("cur_room"), room);
    ScreenServices::setMouseCursor(0);
    Runner::frames(2);
  }
  static readout::MapBoard map() { return tb::present(readout::mapBoard(), "map board"); }
  static bool turning() {
    for (const auto& p : map().pieces)
      if (p.rotationDir != 0) return true;
    return false;
  }
  static Ogre::SceneNode* node(const std::string& name) { return Runner::object(name)->node; }
  // The piece's turn about the board's vertical axis, 0 to 360.
  static float yaw(int i) {
    const float a = node(pieceOf(i))->getOrientation().getYaw().valueDegrees();
    return std::fmod(a + 720.0f, 360.0f);
  }
  static int queue(int i) { return g_app.sceneMgr->getEntity(pieceOf(i))->getRenderQueueGroup(); }
  static int turns() { return heard("00_movies", 1010, "01_19_rectbk"); }
  // The pointer onto the piece, until it has the focus.
  static void focus(int i) {
    tb::pointOnto(zoneOf(i));
    ASSERT_TRUE(Runner::framesUntil([&] { return map().focused == i; }, 10)) << "piece " << i;
  }
  static int pointerX() { return static_cast<int>(g_app.input->cursorX * 1024.0f + 0.5f); }
  static int pointerY() { return static_cast<int>(g_app.input->cursorY * 768.0f + 0.5f); }
  // A real drag of piece i by (dx, dz) board pixels: pressed on it, moved past the
  // threshold (the drag starts on that move and leaves it out), moved on and released.
  static void drag(int i, int dx, int dz, bool release = true) {
    focus(i);
    const int x = pointerX(), y = pointerY();
    ASSERT_TRUE(Runner::leftButton(true));
    ASSERT_TRUE(Runner::pointerToPixel(x + 4, y));
    ASSERT_EQ(map().dragged, i);
    ASSERT_TRUE(Runner::pointerToPixel(x + 4 + dx, y - dz));
    if (release) {
      ASSERT_TRUE(Runner::leftButton(false));
    }
  }
  // The drag that brings piece i to its place, off by (ox, oz).
  static void dragToPlace(int i, int ox = 0, int oz = 0) {
    const auto p = map().pieces[i];
    drag(i, static_cast<int>(std::lround(p.target.x - p.pos.x)) + ox,
         static_cast<int>(std::lround(p.target.z - p.pos.z)) + oz);
  }
  static void clickRight() {
    ASSERT_TRUE(Runner::rightButton(true));
    ASSERT_TRUE(Runner::rightButton(false));
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* MapPuzzle::s_dir = nullptr;

TEST_F(MapPuzzle, TheBoardIsLaidOutAtCreation) {
  EXPECT_EQ(tb::occurrences(Runner::problems(), "01_19_"), 0) << Runner::problems();
  const Ogre::Vector3 first = node(pieceOf(0))->getPosition();
  EXPECT_EQ(first, Ogre::Vector3(906, 0, -218));
  EXPECT_EQ(node(pieceOf(21))->getPosition(), Ogre::Vector3(760, 0, -50));
  // Start turns 2 and 3; loose pieces lie lower-numbered on top.
  EXPECT_NEAR(yaw(0), 180.0f, 0.01f);
  EXPECT_NEAR(yaw(3), 270.0f, 0.01f);
  EXPECT_EQ(queue(0), 24);
  EXPECT_EQ(queue(21), 3);
  EXPECT_FALSE(g_app.sceneMgr->getEntity("01_19_arrow")->getVisible());
  EXPECT_FLOAT_EQ(Runner::passAlpha("01_19_map_trans", 0), 0.0f);
  // A new game is not the map's: it changes nothing.
  Runner::notify("01_19_rectbk", 151);
  Runner::frame();
  EXPECT_EQ(node(pieceOf(0))->getPosition(), first);
}

TEST_F(MapPuzzle, ClicksTurnAPieceAQuarterEitherWayAndASecondRequestIsRefused) {
  // Piece 9 starts upright.
  struct Case {
    bool right;
    int rotation;  // after the turn
  };
  const Case cases[] = {{false, 1}, {true, 0}, {true, 3}, {true, 2}, {false, 3}, {false, 0}};
  const int i = 8;
  focus(i);
  const Ogre::Vector3 at = node(pieceOf(i))->getPosition();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.right ? "right" : "left") + " to " + std::to_string(c.rotation));
    const int before = turns();
    if (c.right)
      clickRight();
    else
      tb::clickHere();
    ASSERT_EQ(map().pieces[i].rotationDir, c.right ? 2 : 1);
    EXPECT_EQ(map().focused, i);
    // Asked again halfway, the turn goes on as it was, without a sound.
    Runner::frames(5);
    const float progress = map().pieces[i].rotationProgress;
    if (c.right)
      tb::clickHere();
    else
      clickRight();
    EXPECT_EQ(map().pieces[i].rotationDir, c.right ? 2 : 1);
    EXPECT_GT(map().pieces[i].rotationProgress, progress);
    ASSERT_TRUE(Runner::framesUntil([&] { return map().pieces[i].rotationDir == 0; }, 30));
    EXPECT_EQ(map().pieces[i].rotation, c.rotation);
    EXPECT_NEAR(std::fmod(yaw(i) + 0.5f, 360.0f), c.rotation * 90.0f + 0.5f, 0.05f);
    Runner::frame();
    EXPECT_EQ(turns(), before + 1);
    EXPECT_EQ(node(pieceOf(i))->getPosition(), at) << "a click without a move does not drag";
  }
}

TEST_F(MapPuzzle, ATurnOvershootsAndSettles) {
  const int i = 12;  // upright
  focus(i);
  tb::clickHere();
  float most = 0;
  ASSERT_TRUE(tb::waitFor(
      "the turn of piece 12 to end", [&] { return map().pieces[i].rotationDir == 0; }, 2000,
      [&] { return "turning " + std::to_string(map().pieces[i].rotationDir) + " at " + std::to_string(yaw(i)); },
      [&] {
        most = std::max(most, node(pieceOf(i))->getOrientation().getYaw().valueDegrees());
        Runner::frame();
      }));
  EXPECT_GT(most, 95.0f);
  EXPECT_LT(most, 101.0f);
  EXPECT_NEAR(yaw(i), 90.0f, 0.01f);
  clickRight();
  ASSERT_TRUE(Runner::framesUntil([&] { return map().pieces[i].rotationDir == 0; }, 30));
  EXPECT_EQ(map().pieces[i].rotation, 0);
}

TEST_F(MapPuzzle, APieceThatIsNotUprightOrStillTurningNeverSnaps) {
  // Piece 1 lies half turned: dropped right on its place, it stays there and keeps the focus.
  dragToPlace(0);
  const auto p = map().pieces[0];
  EXPECT_EQ(map().dragged, -1);
  EXPECT_EQ(p.placed, 0);
  EXPECT_NEAR(p.pos.x, p.target.x, 0.51f);
  EXPECT_NEAR(p.pos.z, p.target.z, 0.51f);
  EXPECT_EQ(map().focused, 0);
  EXPECT_TRUE(g_app.sceneMgr->getEntity("01_19_arrow")->getVisible());
  EXPECT_EQ(queue(0), 24);
  EXPECT_EQ(heard("00_movies", 1011, "01_19_rectbk"), 0);

  // Piece 13 is upright; turned and dropped on its place before the turn ends, it does not
  // snap either.
  const int i = 12;
  focus(i);
  tb::clickHere();
  ASSERT_EQ(map().pieces[i].rotationDir, 1);
  dragToPlace(i);
  EXPECT_NE(map().pieces[i].rotationDir, 0) << "the drop came too late for this case";
  EXPECT_EQ(map().pieces[i].placed, 0);
  ASSERT_TRUE(Runner::framesUntil([&] { return map().pieces[i].rotationDir == 0; }, 30));
  EXPECT_EQ(map().pieces[i].placed, 0);
  focus(i);
  clickRight();
}

TEST_F(MapPuzzle, AnUprightPieceSnapsWithin25AndIsOutOfPlayThen) {
  struct Case {
    int piece, ox, oz;
    bool snaps;
  };
  // Pieces 12 and 21 start upright; the drags end within half a pixel of the place and
  // the offset (piece 12 ends 0.173 left of its place and 0.183 above it).
  const Case cases[] = {{11, 18, 18, false}, {11, 17, 17, true}, {20, -24, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("piece " + std::to_string(c.piece + 1) + " off by " + std::to_string(c.ox) + "," +
                 std::to_string(c.oz));
    const int snaps = heard("00_movies", 1011, "01_19_rectbk");
    dragToPlace(c.piece, c.ox, c.oz);
    const auto p = map().pieces[c.piece];
    EXPECT_EQ(p.placed, c.snaps ? 1 : 0);
    Runner::frame();
    EXPECT_EQ(heard("00_movies", 1011, "01_19_rectbk"), snaps + (c.snaps ? 1 : 0));
    if (!c.snaps) {
      EXPECT_EQ(map().focused, c.piece);
      continue;
    }
    EXPECT_EQ(node(pieceOf(c.piece))->getPosition(), Ogre::Vector3(p.target.x, 0, p.target.z));
    EXPECT_FALSE(g_app.sceneMgr->getEntity(zoneOf(c.piece))->getVisible());
    EXPECT_EQ(queue(c.piece), 1);
    // The focus left it (a loose piece under the pointer may take it at once).
    EXPECT_NE(map().focused, c.piece);
  }
  // A placed piece takes no focus, so no click turns or drags it.
  const int sounds = turns();
  Runner::notify("01_19_rectbk", 212);
  Runner::frame();
  EXPECT_EQ(map().focused, -1);
  Runner::notify("01_19_rectbk", 112);
  ASSERT_TRUE(Runner::leftButton(true));
  ASSERT_TRUE(Runner::pointerToPixel(pointerX() + 30, pointerY()));
  ASSERT_TRUE(Runner::leftButton(false));
  clickRight();
  EXPECT_EQ(map().dragged, -1);
  EXPECT_EQ(map().pieces[11].rotationDir, 0);
  EXPECT_EQ(turns(), sounds);
  EXPECT_EQ(node(pieceOf(11))->getPosition(), Ogre::Vector3(map().pieces[11].target.x, 0, map().pieces[11].target.z));
}

TEST_F(MapPuzzle, ARightClickWhileDraggingTurnsNothing) {
  const int i = 15;
  drag(i, -30, 20, false);
  const int sounds = turns();
  clickRight();
  EXPECT_EQ(map().dragged, i);
  EXPECT_EQ(map().pieces[i].rotationDir, 0);
  ASSERT_TRUE(Runner::leftButton(false));
  EXPECT_EQ(turns(), sounds);
  EXPECT_EQ(map().dragged, -1);
}

TEST_F(MapPuzzle, ASkipEndsTheSilhouettesBoardAtOnceWhileItsLastObjectGlides) {
  using Move = readout::SilhouetteMove;
  enter(21);
  ObjectServices::seedRandomValue(ObjectServices::kFixedRandomSeed);
  Runner::notify("01_21_base", 151);
  Runner::frame();
  const auto still = [] {
    const auto b = tb::silhouettes();
    for (const auto& it : b.items)
      if (it.move != Move::kAtRest) return false;
    return b.held == -1;
  };
  // Eleven objects settled; the twelfth on its way to its silhouette, dropped as far off it
  // as it may be, and skipped while still clearly off it.
  for (int k = 0; k < 11; ++k) {
    SCOPED_TRACE(kSilhouettes[k].object);
    tb::carrySilhouette(k, k, 0, 0);
    ASSERT_TRUE(Runner::framesUntil(still, 200));
  }
  const bool upper = tb::silhouettes().items[11].silhouettePos.z > kSilhouetteMiddleZ;
  tb::carrySilhouette(11, 11, 0, upper ? 39 : -39);
  const auto last = [] { return tb::silhouettes().items[11]; };
  ASSERT_EQ(last().targetSilhouette, 11);
  ASSERT_TRUE(Runner::framesUntil(
      [&] { return last().move != Move::kAtRest && std::fabs(last().pos.z - last().silhouettePos.z) > 30.0f; }, 20));
  const float z = last().pos.z;
  Runner::notify("01_21_base", 301);
  Runner::frames(2);
  EXPECT_TRUE(tb::silhouettes().ended);
  EXPECT_EQ(heard("00_game_interface", 151, "01_21_base"), 1);
  EXPECT_EQ(heard("interface", 20001), 1);
  EXPECT_EQ(tb::occurrences(Runner::log(), "\n GAME OVER"), 1);
  // The object stays where it was; it never settles into a second ending.
  Runner::frames(60);
  EXPECT_EQ(last().pos.z, z);
  EXPECT_EQ(last().placed, 0);
  Runner::notify("01_21_base", 301);
  Runner::frames(2);
  EXPECT_EQ(heard("00_game_interface", 151, "01_21_base"), 1);
  EXPECT_EQ(heard("interface", 20001), 1);
  enter(19);
}

// Near misses of the last piece, with every other piece in place: dropped upright just
// beyond the snap's reach, or on its place a quarter turn off. It does not snap, and no fade,
// progress or way out follows.
TEST_F(MapPuzzle, TheLastPieceJustOutOfReachOrAQuarterTurnOffFinishesNothing) {
  OptionServices::setVarI("game_progress", 20);
  const int last = kMapPieceCount - 1;
  // Every piece but the last upright and in its place.
  const auto turnTo = [&](int i, int rotation) {
    focus(i);
    return tb::waitFor(
        "piece " + std::to_string(i + 1) + " at rotation " + std::to_string(rotation),
        [&] { return map().pieces[i].rotation == rotation; }, 4 * 1000,
        [&] { return "rotation " + std::to_string(map().pieces[i].rotation); },
        [&] {
          tb::clickHere();
          ASSERT_TRUE(Runner::framesUntil([&] { return map().pieces[i].rotationDir == 0; }, 30));
        });
  };
  for (int i = 0; i < last; ++i) {
    if (map().pieces[i].placed) continue;
    SCOPED_TRACE("piece " + std::to_string(i + 1));
    ASSERT_TRUE(turnTo(i, 0));
    dragToPlace(i);
    ASSERT_EQ(map().pieces[i].placed, 1);
  }
  struct Case {
    const char* what;
    int rotation;  // the quarter turns it lies at (0 upright)
    int ox, oz;    // the drop's offset from its place
  };
  const Case cases[] = {
      {"upright, 26 right of its place", 0, 26, 0},   {"upright, 26 below its place", 0, 0, -26},
      {"upright, 19 off either way", 0, -19, 19},     {"on its place, a quarter turn short", 3, 0, 0},
      {"on its place, a quarter turn past", 1, 0, 0}, {"on its place, upside down", 2, 0, 0},
  };
  const int overs = heard("interface", 20001);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(turnTo(last, c.rotation));
    const int snaps = heard("00_movies", 1011, "01_19_rectbk");
    dragToPlace(last, c.ox, c.oz);
    Runner::frames(3);
    EXPECT_EQ(map().pieces[last].placed, 0);
    EXPECT_EQ(map().trans, 0);
    EXPECT_EQ(map().focused, last);
    EXPECT_EQ(heard("00_movies", 1011, "01_19_rectbk"), snaps);
    EXPECT_EQ(heard("00_movies", 6001, "01_19_rectbk"), 0);
    EXPECT_EQ(heard("interface", 20001), overs);
    EXPECT_EQ(Runner::var("game_progress"), 20);
    EXPECT_EQ(Runner::var("cur_room"), 19);
  }
}

TEST_F(MapPuzzle, TheLastSnapFadesTheMapInAndTheCameraLeavesForRoom20) {
  OptionServices::setVarI("game_progress", 20);
  const int overs = heard("interface", 20001);
  for (int i = 0; i < kMapPieceCount; ++i) {
    if (map().pieces[i].placed) continue;
    SCOPED_TRACE("piece " + std::to_string(i + 1));
    focus(i);
    // Four turns go round.
    ASSERT_TRUE(tb::waitFor(
        "the piece upright", [&] { return map().pieces[i].rotation == 0; }, 4 * 1000,
        [&] { return "rotation " + std::to_string(map().pieces[i].rotation); },
        [&] {
          tb::clickHere();
          ASSERT_TRUE(Runner::framesUntil([&] { return map().pieces[i].rotationDir == 0; }, 30));
        }));
    if (i < kMapPieceCount - 1) {
      dragToPlace(i);
      ASSERT_EQ(map().pieces[i].placed, 1);
    }
  }
  EXPECT_EQ(heard("00_movies", 6001, "01_19_rectbk"), 0);
  dragToPlace(kMapPieceCount - 1);
  ASSERT_EQ(map().trans, 1);
  // The game clock when the fade began.
  const float start = static_cast<float>(g_frame.gameClock) - map().transProgress / 0.2f * 1000.0f;
  Runner::frame();
  EXPECT_EQ(heard("00_movies", 6001, "01_19_rectbk"), 1);
  // The map comes in over 2.5 s; the pieces are out of play meanwhile.
  Runner::frames(50);
  EXPECT_NEAR(Runner::passAlpha("01_19_map_trans", 0), 2.0f * map().transProgress, 1e-4f);
  EXPECT_GT(Runner::passAlpha("01_19_map_trans", 0), 0.35f);
  Runner::notify("01_19_rectbk", 201);
  Runner::frame();
  EXPECT_EQ(map().focused, -1);
  ASSERT_GE(tb::msUntil([] { return Runner::passAlpha("01_19_map_trans", 0) >= 1.0f; }, 200), 0);
  EXPECT_NEAR(static_cast<float>(g_frame.gameClock) - start, 2500.0f, 30.0f);
  EXPECT_EQ(Runner::var("game_progress"), 20);
  ASSERT_GE(tb::msUntil([] { return Runner::var("game_progress") == 25; }, 200), 0);
  EXPECT_NEAR(static_cast<float>(g_frame.gameClock) - start, 5000.0f, 30.0f);
  EXPECT_EQ(heard("interface", 20001), overs);
  Runner::frame();
  EXPECT_EQ(heard("interface", 20001), overs + 1);
  ASSERT_TRUE(Runner::framesUntil([] { return Runner::var("cur_room") == 20; }, 400));
  // Ended: a skip sends nothing more.
  Runner::notify("01_19_rectbk", 401);
  Runner::frames(3);
  EXPECT_EQ(heard("interface", 20001), overs + 1);
}

// Last: it loads the location anew, for a board in play. A skipped board is ended, whatever
// its pieces were doing: the piece that had the focus keeps it but turns no more, and no
// other piece takes the focus.
TEST_F(MapPuzzle, ASkippedBoardTakesNoClickAnyMore) {
  tb::reloadLocation("01_19_rectbk", [] {
    const auto b = readout::mapBoard();
    return b && b->timer != 0;
  });
  enter(19);
  focus(0);
  const int overs = heard("interface", 20001);
  Runner::notify("01_19_rectbk", 401);
  ASSERT_TRUE(Runner::framesUntil([&] { return heard("interface", 20001) == overs + 1; }, 10));
  // The skip leaves for room 20; the board is back in view.
  ASSERT_TRUE(Runner::framesUntil([] { return Runner::var("cur_room") == 20; }, 400));
  ASSERT_TRUE(tb::loaderFadeOver());
  enter(19);
  const int turned = turns();
  const float at = yaw(0);
  tb::clickHere();
  clickRight();
  tb::pointOnto(zoneOf(1));
  tb::clickHere();
  Runner::frames(30);
  EXPECT_EQ(turns(), turned);
  EXPECT_NEAR(yaw(0), at, 0.01f);
  EXPECT_EQ(map().focused, 0);
  EXPECT_EQ(heard("interface", 20001), overs + 1);
}

}  // namespace

// The mirror board of room 7 on location 3's fixture, in the test process at 50 frames a
// second of game clock: shards carried with the real pointer and button (xdotool) into
// reach of the mirror's place and out of it; a placed shard; the twelfth shard, the fade of
// the whole mirror that takes no input, the story step and the way out; the skip; an ended
// board. Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "PuzzleSupport.h"
#include "TestSupport.h"
#include "loc2/PuzzleReload.h"
#include "probes/Loc23.h"
#include "sc-hdr/tables/Mirror.h"
#include "services/OptionServices.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

constexpr const char* kDone = "\nMINI GAME DONE";

std::string shardName(int k) { return tb::pieceName("03_07_mirror_p%02d", k); }

int snaps() { return heard("00_movies", 3012, "03_07_base"); }
int dones() { return heard("00_movies", 6001, "03_07_base"); }
int exits() { return heard("01_cam_move", 80101, "03_07_base"); }
int overs() { return heard("interface", 20001); }
float mirrorAlpha() { return Runner::passAlpha(kMirrorMaterial, 0); }

class Mirror : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tb::startOnPuzzleRoom(s_dir, "loc3_mirror", 3, 7, {"00_game_interface", "01_cam_move", "00_movies", "interface"},
                          12);
    // Where the scene put the shards, before any test moved one.
    for (int k = 0; k < kMirrorShardCount; ++k) s_scene[k] = Runner::object(shardName(k))->node->getPosition();
  }
  void SetUp() override {
    // Every test starts on the board as the scene starts it, nothing in hand: the start
    // scene loaded again.
    tb::reloadPuzzleRoom(3, 7);
    OptionServices::setVarI("cur_room", 7);
    OptionServices::setVarI("game_progress", 12);
    Runner::frames(2);
  }

  static readout::MirrorBoard board() { return readout::mirrorBoard().value_or(readout::MirrorBoard{}); }
  static readout::BoardPiece shard(int k) {
    const readout::MirrorBoard b = board();
    return k < static_cast<int>(b.shards.size()) ? b.shards[k] : readout::BoardPiece{};
  }
  static Ogre::Vector3 nodeAt(int k) { return Runner::object(shardName(k))->node->getPosition(); }
  static int queueOf(int k) { return g_app.sceneMgr->getEntity(shardName(k))->getRenderQueueGroup(); }
  // Shard k taken with a click and dropped with a click at (x, z).
  static void carry(int k, float x, float z) {
    tb::takeByClick(shardName(k));
    ASSERT_EQ(board().held, k);
    EXPECT_EQ(queueOf(k), 90);
    tb::dropByClick(shard(k).pos.x, shard(k).pos.z, x, z);
    ASSERT_EQ(board().held, -1);
  }
  // Shard k dropped on the mirror's place.
  static void putIn(int k) {
    carry(k, kMirrorTargetX, kMirrorTargetZ);
    ASSERT_EQ(shard(k).placed, 1) << shardName(k);
  }

  static kt::TempDir* s_dir;
  static Ogre::Vector3 s_scene[kMirrorShardCount];
};
kt::TempDir* Mirror::s_dir = nullptr;
Ogre::Vector3 Mirror::s_scene[kMirrorShardCount];

TEST_F(Mirror, TheShardsStartWhereTheSceneHasThemAndTheMirrorUnseen) {
  EXPECT_EQ(tb::occurrences(Runner::problems(), "03_07_"), 0) << Runner::problems();
  ASSERT_EQ(board().shards.size(), static_cast<size_t>(kMirrorShardCount));
  for (int k = 0; k < kMirrorShardCount; ++k) {
    EXPECT_EQ(Ogre::Vector3(shard(k).start.x, shard(k).start.y, shard(k).start.z), s_scene[k]) << shardName(k);
    EXPECT_NE(s_scene[k], Ogre::Vector3::ZERO) << shardName(k);
  }
  EXPECT_EQ(mirrorAlpha(), 0.0f);
  // Numbers of no shard take nothing.
  for (int n : {100, 113, 151, 201}) {
    Runner::notify("03_07_base", n);
    Runner::frame();
    EXPECT_EQ(board().held, -1) << n;
  }
}

TEST_F(Mirror, AShardDroppedInReachSnapsInAndAnyOtherStaysWhereItFell) {
  struct Case {
    const char* what;
    int shard;
    float dx, dz;  // the drop off the mirror's place
    bool snaps;
  };
  const Case cases[] = {
      {"on its place", 0, 0, 0, true},      {"21, 21 off", 1, 21, 21, true},           {"29 below", 2, 0, -29, true},
      {"30 to the right", 3, 30, 0, false}, {"across the board", 4, 300, -200, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int before = snaps();
    const float x = kMirrorTargetX + c.dx, z = kMirrorTargetZ + c.dz;
    carry(c.shard, x, z);
    Runner::frames(25);
    EXPECT_EQ(shard(c.shard).placed, c.snaps ? 1 : 0);
    const Ogre::Vector3 at = c.snaps ? Ogre::Vector3(kMirrorTargetX, 0, kMirrorTargetZ) : Ogre::Vector3(x, 0, z);
    EXPECT_EQ(nodeAt(c.shard), at);
    EXPECT_EQ(snaps(), before + (c.snaps ? 1 : 0));
    EXPECT_EQ(queueOf(c.shard), c.snaps ? 4 : c.shard + 10);
    EXPECT_EQ(mirrorAlpha(), 0.0f);
  }
  EXPECT_EQ(tb::occurrences(Runner::log(), kDone), 0);
}

TEST_F(Mirror, APlacedShardCannotBeTakenAgain) {
  putIn(5);
  Runner::notify("03_07_base", 106);
  Runner::frames(2);
  EXPECT_EQ(board().held, -1);
  // A click on the mirror's place takes nothing either.
  ASSERT_TRUE(tb::pointAtBoard(kMirrorTargetX, kMirrorTargetZ));
  tb::clickHere();
  Runner::frames(15);
  EXPECT_EQ(board().held, -1);
  EXPECT_EQ(nodeAt(5), Ogre::Vector3(kMirrorTargetX, 0, kMirrorTargetZ));
  // The other shards are still taken.
  carry(6, 600, -300);
  EXPECT_EQ(nodeAt(6), Ogre::Vector3(600, 0, -300));
}

// Near misses on one board: eleven shards in and the twelfth dropped just beyond its spot's
// reach, where it stays. The mirror never fades in: no log line, no sound of it, no story
// step and no way out.
TEST_F(Mirror, ElevenShardsInAndTheTwelfthJustOutOfReachFinishNothing) {
  for (int k = 0; k < kMirrorShardCount - 1; ++k) {
    SCOPED_TRACE(shardName(k));
    putIn(k);
  }
  const int last = kMirrorShardCount - 1;
  const int exitsBefore = exits(), oversBefore = overs(), donesBefore = dones();
  struct Case {
    const char* what;
    float dx, dz;  // the drop's offset from the spot
  };
  const Case cases[] = {
      {"30 right of its spot", 30, 0},
      {"30 above its spot", 0, 30},
      {"22 off its spot either way", -22, -22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    carry(last, kMirrorTargetX + c.dx, kMirrorTargetZ + c.dz);
    Runner::frames(3);
    EXPECT_EQ(shard(last).placed, 0);
    EXPECT_EQ(nodeAt(last), Ogre::Vector3(kMirrorTargetX + c.dx, nodeAt(last).y, kMirrorTargetZ + c.dz));
    EXPECT_EQ(board().fading, 0);
    EXPECT_EQ(mirrorAlpha(), 0.0f);
    EXPECT_EQ(tb::occurrences(Runner::log(), kDone), 0);
    EXPECT_EQ(dones(), donesBefore);
    EXPECT_EQ(Runner::var("game_progress"), 12);
    EXPECT_EQ(exits(), exitsBefore);
    EXPECT_EQ(overs(), oversBefore);
  }
}

TEST_F(Mirror, TheTwelfthShardFadesTheMirrorInAndTheStoryGoesOnOnce) {
  const int exitsBefore = exits(), oversBefore = overs(), donesBefore = dones();
  for (int k = 0; k < kMirrorShardCount - 1; ++k) {
    SCOPED_TRACE(shardName(k));
    putIn(k);
  }
  Runner::frames(10);
  EXPECT_EQ(mirrorAlpha(), 0.0f);
  EXPECT_EQ(board().fading, 0);
  EXPECT_EQ(tb::occurrences(Runner::log(), kDone), 0);
  // The last: taken, and dropped with the press of the next click.
  const int last = kMirrorShardCount - 1;
  tb::takeByClick(shardName(last));
  ASSERT_EQ(board().held, last);
  ASSERT_TRUE(tb::movePointerBy(kMirrorTargetX - shard(last).pos.x, kMirrorTargetZ - shard(last).pos.z));
  ASSERT_TRUE(Runner::leftButton(true));
  ASSERT_EQ(board().fading, 1);
  ASSERT_TRUE(Runner::leftButton(false));
  EXPECT_EQ(tb::occurrences(Runner::log(), kDone), 1);
  EXPECT_EQ(dones(), donesBefore + 1);
  // The fade takes nothing: neither a skip nor a shard.
  Runner::notify("03_07_base", 301);
  Runner::frames(2);
  EXPECT_EQ(exits(), exitsBefore);
  EXPECT_EQ(Runner::var("game_progress"), 12);
  // The alpha rises by 0.3 a second.
  const float a = board().alpha;
  Runner::frame();
  EXPECT_NEAR(board().alpha, a + 0.3f * tb::kFrameSeconds, 1e-5f);
  EXPECT_NEAR(mirrorAlpha(), board().alpha, 1e-5f);
  // 1 / 0.3 seconds after the snap: the frames since then are the alpha's steps.
  const float since = board().alpha / (0.3f * tb::kFrameSeconds) * 20.0f;
  const int ms = tb::msUntil([&] { return exits() > exitsBefore; }, 300);
  EXPECT_NEAR(since + ms, 3333, 25);
  Runner::frame();
  EXPECT_EQ(mirrorAlpha(), 1.0f);
  EXPECT_EQ(Runner::var("game_progress"), 13);
  EXPECT_EQ(exits(), exitsBefore + 1);
  EXPECT_EQ(overs(), oversBefore + 1);
  // Ended for good: shards and skips change nothing, and the story step is not written again.
  OptionServices::setVarI("game_progress", 5);
  Runner::notify("03_07_base", 301);
  Runner::notify("03_07_base", 103);
  Runner::frames(30);
  EXPECT_EQ(Runner::var("game_progress"), 5);
  EXPECT_EQ(board().held, -1);
  EXPECT_EQ(exits(), exitsBefore + 1);
  EXPECT_EQ(overs(), oversBefore + 1);
  EXPECT_EQ(tb::occurrences(Runner::log(), kDone), 1);
  EXPECT_EQ(dones(), donesBefore + 1);
}

TEST_F(Mirror, ASkipEndsAtOnceWithoutTheFadeAndEndsTheBoardForGood) {
  const int exitsBefore = exits(), oversBefore = overs();
  putIn(0);
  Runner::notify("03_07_base", 301);
  Runner::frames(2);
  EXPECT_EQ(exits(), exitsBefore + 1);
  EXPECT_EQ(overs(), oversBefore + 1);
  EXPECT_EQ(Runner::var("game_progress"), 13);
  EXPECT_EQ(board().fading, 0);
  EXPECT_EQ(mirrorAlpha(), 0.0f);
  OptionServices::setVarI("game_progress", 5);
  Runner::notify("03_07_base", 301);
  Runner::notify("03_07_base", 102);
  Runner::frames(2);
  EXPECT_EQ(board().held, -1);
  EXPECT_EQ(Runner::var("game_progress"), 5);
  EXPECT_EQ(exits(), exitsBefore + 1);
  EXPECT_EQ(overs(), oversBefore + 1);
}

}  // namespace

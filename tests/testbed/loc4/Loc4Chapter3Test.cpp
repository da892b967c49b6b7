// Location 4's third chapter played by the data kit's "loc4_chapter3.game.env" under -play
// through the real input manager, at the runner's frame length or at the one
// KRO_REPLAY_FRAME_MS gives (milliseconds): the game starts at story step 82 in room 02 (a new
// game's state, a ready profile whose save task writes); the director's talks, the bulbs, the
// ladder (refused with empty hands, then put up), the lamps of room 08, the toys, the boxes,
// the director's scene, the finale with its credits, and the menus' return to the menu scene
// with the finished game saved. The test waits on the event player and on what the game sets
// and logs. Real Ogre with the GL render system in a real X window.
#include "Loc1Replays.h"
#include "Loc4Chapter3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tb::framesFor;
using Runner = tb::GameRunner;

std::string where() {
  return "main thread at task " + std::to_string(Runner::var("thread_00_cur__TASK")) + " in room " +
         std::to_string(Runner::var("cur_room")) + " at progress " + std::to_string(Runner::var("game_progress")) +
         ", dialogs " + ::testing::PrintToString(tb::dialogsIn(Runner::log(), loc4::kChapter3Dialogs)) +
         ", room moves " + ::testing::PrintToString(tb::roomMoves(Runner::log()));
}

TEST(Loc4Chapter3, TheReplayPlaysTheChapterToTheMenuAfterTheCredits) {
  kt::TempDir dir("loc4_chapter3");
  ASSERT_TRUE(tb::startChapterReplay(dir.path(), "loc4_chapter3.game.env", loc4::chapter3StartVars()));

  ASSERT_TRUE(tb::playToTheEnd(900)) << where();
  ASSERT_TRUE(Runner::framesUntil(
      [] {
        const std::string log = Runner::log();
        return log.find(loc4::kMenuLoaded, log.find("Message 7 (101) in script 00_interface.sc")) != std::string::npos;
      },
      framesFor(180)))
      << where() << "\nthe log's tail:\n"
      << tb::logTail(Runner::log(), 40);
  const std::string log = Runner::log();
  EXPECT_EQ(tb::dialogsIn(log, loc4::kChapter3Dialogs), loc4::kChapter3Dialogs);
  EXPECT_EQ(tb::roomMoves(log), loc4::kChapter3Moves);
  // The way up refused with empty hands, reported, then opened with the ladder.
  EXPECT_EQ(Runner::var("04_03_ladder_clicked"), 1);
  EXPECT_EQ(Runner::var("04_03_ladder"), 1);
  EXPECT_EQ(Runner::var("04_08_lamps"), 1);
  EXPECT_EQ(Runner::var("game_progress"), 87);
  // The finale's 101: the menus saved the finished game.
  for (const char* key : {"game_progress", "04_08_lamps", "04_03_ladder", "04_02_guypos"})
    EXPECT_EQ(tb::savedValue(dir.path(), key), key == std::string("game_progress") ? "87" : "1") << key;

  EXPECT_EQ(log.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  EXPECT_EQ(tb::chapterProblems(log, tb::kTutorialLookups), "");
  EXPECT_EQ(tb::missingSounds(log, 4), std::vector<int>{}) << "the sounds asked for that the kit does not write";
}

}  // namespace

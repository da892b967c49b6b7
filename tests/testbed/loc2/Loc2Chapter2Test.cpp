// Location 2's second chapter played by the data kit's "loc2_chapter2.game.env" under -play
// through the real input manager, at the runner's frame length or at the one
// KRO_REPLAY_FRAME_MS gives (milliseconds): the game starts at story step 80 in room 01
// with what the first chapter leaves (a new game's state, a ready profile whose save task
// writes); the father takes the draught and sleeps, the seals are found (three under covers)
// and given to the bride's door, the sorting board of room 14 is solved slide by slide, the
// door opens and the second ride loads location 4. The test waits on the event player and
// on what the game sets, then reads the variables, the profile's save and the log. Real
// Ogre with the GL render system in a real X window.
#include "Loc1Replays.h"
#include "Loc2Replays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using loc2::framesFor;
using loc2::Runner;

// The moves of the second chapter: through the gate to the father of room 06 and his sleep
// (room 30, back to room 06), the seals of rooms 07, 08 and 10, the door of room 09 and the
// sorting board (14), back to the door, the bride's words (room 26) and the car (29).
const std::vector<int> kChapter2Moves = {80501, 80601, 83001, 80601, 80701, 8601,  80801, 8601,
                                         8501,  80901, 81001, 8901,  81401, 80901, 82603, 82901};

TEST(Loc2Chapter2, TheReplayPlaysTheChapterToLocation4) {
  kt::TempDir dir("loc2_chapter2");
  ASSERT_TRUE(tb::startChapterReplay(dir.path(), "loc2_chapter2.game.env", loc2::chapter2StartVars()));

  ASSERT_TRUE(loc2::playToTheEnd(600));
  ASSERT_TRUE(Runner::framesUntil(
      [] { return Runner::log().find("Scene 04_location_start.scene loaded") != std::string::npos; }, framesFor(60)))
      << "main thread at task " << Runner::var("thread_00_cur__TASK") << " in room " << Runner::var("cur_room")
      << " at progress " << Runner::var("game_progress");
  const std::string log = Runner::log();
  EXPECT_EQ(tb::roomMoves(log), kChapter2Moves);
  EXPECT_EQ(Runner::var("cur_loc"), 4);
  EXPECT_EQ(Runner::var("game_progress"), 82);
  EXPECT_EQ(Runner::var("02_06_dad2"), 1);
  EXPECT_EQ(Runner::var("item160"), 1);
  // The chapter's one save task ran at its start.
  EXPECT_EQ(tb::savedValue(dir.path(), "game_progress"), "80");
  // The second ride's motor.
  for (const char* line : {"\n start motor", "\n stop motor"}) {
    const size_t at = log.find(line);
    EXPECT_NE(at, std::string::npos) << line;
    EXPECT_EQ(log.find(line, at + 1), std::string::npos) << line;
  }

  EXPECT_EQ(log.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  EXPECT_EQ(tb::chapterProblems(log, loc2::kTutorialLookups), "");
  EXPECT_EQ(tb::missingSounds(log, 2), std::vector<int>{}) << "the sounds asked for that the kit does not write";
}

}  // namespace

// Location 4's second chapter played by the data kit's "loc4_chapter2.game.env" under -play
// through the real input manager, at the runner's frame length or at the one
// KRO_REPLAY_FRAME_MS gives (milliseconds): the game starts where location 1's third
// chapter leaves the story (step 45 in room 01, a new game's state, a ready profile whose
// save tasks write); the ticket goes to the watchman, the generator's parts are picked in
// the dark rooms 04 to 06, the wires board of room 09 is turned home tile by tile, the bats
// that the light shows are taken to the rival, the filming of room 10 is kept on the speaker
// and the ride of room 31 loads location 5. The test first checks that the wires board
// dealt what the replay was written for, then waits on the event player and on what the
// game sets, and reads the variables, the profile's save and the log. Real Ogre with the GL
// render system in a real X window.
#include "ChapterReplays.h"
#include "Loc1Replays.h"
#include "probes/Loc45.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Runner = tb::GameRunner;

// Each wire tile's quarter turns, tile 01 first; empty before the board is in the scene.
std::vector<int> wiresDeal() {
  std::vector<int> deal;
  if (const auto board = readout::wiresBoard())
    for (const auto& tile : board->tiles) deal.push_back(tile.quarters);
  return deal;
}
bool dealt() {
  for (int q : wiresDeal())
    if (q != 0) return true;
  return false;
}

// The story's dialogs of the chapter in their order: the watchman's, the rival's two talks
// and his dialog over the bats, the filming's introduction and its ten lines, the rival's
// words after it and his last talk.
const std::vector<int> kChapter2Dialogs = {4003, 4004, 4007, 4008, 4022, 4012, 4013, 4014, 4015,
                                           4016, 4017, 4018, 4019, 4020, 4021, 4009, 4010};

// The moves of the chapter: the watchman's dialog (room 30), room 02 and the rival's talk
// (room 29), the parts of rooms 04 to 06 (each left by its exit into room 02), the wires
// board (09), the rival's second talk (29), the bats of rooms 04 to 06, his dialog over them
// (29), the filming (10), his last talk (29) and the car of room 31.
const std::vector<int> kChapter2Moves = {83003, 80201, 82901, 80401, 8201,  80501, 8201,  80601,
                                         8201,  80901, 80201, 82904, 80401, 8201,  80501, 8201,
                                         80601, 8201,  82903, 81001, 80201, 82902, 83101};

TEST(Loc4Chapter2, TheReplayPlaysTheChapterToLocation5) {
  kt::TempDir dir("loc4_chapter2");
  ASSERT_TRUE(tb::startChapterReplay(dir.path(), "loc4_chapter2.game.env", tb::chapterStartVars(4, 45)));

  // The wires board deals when the scenario opens it: the layout the replay was written for.
  const std::string giveUp = "Event player gives up";
  ASSERT_TRUE(Runner::framesUntil([&] { return dealt() || Runner::log().find(giveUp) != std::string::npos; },
                                  tb::framesFor(600)))
      << tb::logTail(Runner::log(), 40);
  ASSERT_TRUE(dealt()) << tb::playToTheEnd(0).message();
  const auto deals = tb::dealsOf("loc4_chapter2");
  ASSERT_EQ(deals.count("04_09_base"), 1u);
  ASSERT_EQ(tb::dealProblem("04_09_base", deals.at("04_09_base"), wiresDeal()), "");

  ASSERT_TRUE(tb::playToTheEnd(900));
  ASSERT_TRUE(Runner::framesUntil(
      [] { return Runner::log().find("Scene 05_location_start.scene loaded") != std::string::npos; },
      tb::framesFor(90)))
      << "main thread at task " << Runner::var("thread_00_cur__TASK") << " in room " << Runner::var("cur_room")
      << " at progress " << Runner::var("game_progress") << "\n"
      << tb::logTail(Runner::log(), 40);
  const std::string log = Runner::log();
  EXPECT_EQ(tb::roomMoves(log), kChapter2Moves);
  EXPECT_EQ(tb::dialogsIn(log, kChapter2Dialogs), kChapter2Dialogs);
  // The camera stayed on the speaker: no failure line, no second take.
  EXPECT_EQ(tb::dialogsIn(log, {4023}), std::vector<int>{});
  EXPECT_EQ(Runner::var("cur_loc"), 5);
  EXPECT_EQ(Runner::var("game_progress"), 60);
  for (const char* item : {"item142", "item143", "item144"}) EXPECT_EQ(Runner::var(item), 1) << item;
  // The chapter's last save task ran once the light was on.
  EXPECT_EQ(tb::savedValue(dir.path(), "game_progress"), "48");

  EXPECT_EQ(log.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  EXPECT_EQ(tb::chapterProblems(log, tb::kTutorialLookups), "");
  EXPECT_EQ(tb::missingSounds(log, 4), std::vector<int>{}) << "the sounds asked for that the kit does not write";
}

}  // namespace

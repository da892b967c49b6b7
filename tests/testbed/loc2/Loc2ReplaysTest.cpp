// Location 2 played by the data kit's replays under -play through the real input manager, at
// the runner's frame length or at the one KRO_REPLAY_FRAME_MS gives (milliseconds): the
// replay reaches the same end at any. The first chapter starts where location 1 leaves the
// story (step 25 in room 01, a new game's state, a ready profile whose save tasks write), and
// "loc2_chapter1.game.env" plays the crane, the raven and the search of rooms 02 to 04, the
// gears board of room 11 and the jigsaw of room 13 by drags, the can and the barrel, the leg
// on the crane, the gate and the crane's close-up, the rope board of room 12 laced peg by
// peg, the bride and the father, the potion's ingredients of rooms 07, 08 and 10, the potion
// brewed and given to the father, and the car ride of room 29 to location 4. The test first
// checks that the jigsaw and the pegs dealt what the replay was written for, then waits on
// the event player and on what the game sets, and reads the variables, the profile's save
// and the log.
// Real Ogre with the GL render system in a real X window.
#include "Loc1Replays.h"
#include "Loc2Replays.h"
#include "probes/ReadOut.h"
#include "sc-hdr/tables/Jigsaw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using loc2::framesFor;
using loc2::Runner;

// Where the jigsaw put each part, as indices of the side places.
std::vector<int> jigsawDeal() {
  std::vector<int> deal;
  for (const auto& side : readout::jigsawSidePlaces()) {
    int found = -1;
    for (int i = 0; i < kJigsawParts; ++i)
      if (side[0] == kJigsawSidePlaces[i].x && side[1] == kJigsawSidePlaces[i].z) found = i;
    deal.push_back(found);
  }
  return deal;
}

// Where each peg stands on its track, in hundredths.
std::vector<int> pegsDeal() {
  std::vector<int> deal;
  for (float t : readout::pegPositions()) deal.push_back(static_cast<int>(std::lround(t * 100)));
  return deal;
}

// The moves of the first chapter: the raven's room 28 between the searches of rooms 02 to 04
// (their exits back to room 01), its flight (room 28's two cameras), the gears board (11),
// the jigsaw (13), the crane's close-up (31), the rope board (12); through the gate to room
// 05 and the bride of room 09 (her talk in room 26), the father of room 06 (his talk in room
// 27), rooms 08, 09, 10 and 07 for the ingredients, the father's scenes (room 27, then room
// 30 by its own camera) and the way from room 05 to the car of room 29.
const std::vector<int> kChapter1Moves = {82801, 80101, 80201, 8101,  80401, 8101,  80301, 8101,  82801, 82802,
                                         80101, 81101, 80101, 81301, 80101, 83101, 80101, 81201, 80101, 80501,
                                         80901, 82602, 8501,  80601, 82703, 80801, 8601,  8501,  80901, 81001,
                                         8901,  8501,  80601, 80701, 8601,  82703, 8501,  82901};

// What the first chapter leaves that the second relies on.
const std::vector<std::pair<std::string, int>> kChapter1Leaves = {{"02_01_kust", 1},
                                                                  {"02_01_crane", 4},
                                                                  {"02_01_raven", 2},
                                                                  {"02_01_barrel", 1},
                                                                  {"02_01_az_to05", 1},
                                                                  {"02_09_sunduk", 1},
                                                                  {"02_06_dad", 2},
                                                                  {"02_06_az_kamin_helm", 1},
                                                                  {"02_06_az_kamin_ingr", 4},
                                                                  {"02_06_az_kamin_wing", 1},
                                                                  {"02_06_az_kamin_root", 1},
                                                                  {"02_06_az_kamin_bottle", 1},
                                                                  {"02_06_az_kamin_flower", 1},
                                                                  {"02_08_az_bottle_03", 1},
                                                                  {"02_08_az_flower_05", 1}};

TEST(Loc2Chapter1, TheReplayPlaysTheChapterToLocation4) {
  kt::TempDir dir("loc2_chapter1");
  ASSERT_TRUE(tb::startChapterReplay(dir.path(), "loc2_chapter1.game.env", loc2::chapterStartVars(25)));
  // The location's creation dealt the jigsaw and the pegs: the layouts the replay was
  // written for.
  Runner::frames(2);
  const auto deals = loc2::dealsOf("loc2_chapter1");
  ASSERT_EQ(deals.count("02_13_base"), 1u);
  ASSERT_EQ(loc2::dealProblem("02_13_base", deals.at("02_13_base"), jigsawDeal()), "");
  ASSERT_EQ(deals.count("02_12_rectbk"), 1u);
  ASSERT_EQ(loc2::dealProblem("02_12_rectbk", deals.at("02_12_rectbk"), pegsDeal()), "");

  ASSERT_TRUE(loc2::playToTheEnd(900));
  // The way back to room 01 leads to the car, whose ride ends in the load of location 4.
  ASSERT_TRUE(Runner::framesUntil(
      [] { return Runner::log().find("Scene 04_location_start.scene loaded") != std::string::npos; }, framesFor(60)))
      << "main thread at task " << Runner::var("thread_00_cur__TASK") << " in room " << Runner::var("cur_room")
      << " at progress " << Runner::var("game_progress");
  const std::string log = Runner::log();
  EXPECT_EQ(tb::roomMoves(log), kChapter1Moves);
  EXPECT_EQ(Runner::var("cur_loc"), 4);
  EXPECT_EQ(Runner::var("game_progress"), 40);
  for (const auto& [name, value] : kChapter1Leaves) EXPECT_EQ(Runner::var(name), value) << name;
  for (int item = 119; item <= 131; ++item) EXPECT_EQ(Runner::var("item" + std::to_string(item)), 1) << item;
  EXPECT_EQ(Runner::varText("02_06_dad2"), "");
  // The last save task ran at step 28, after the bride's talk.
  EXPECT_EQ(tb::savedValue(dir.path(), "game_progress"), "28");

  EXPECT_EQ(log.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  EXPECT_EQ(tb::chapterProblems(log, loc2::kTutorialLookups), "");
  EXPECT_EQ(tb::missingSounds(log, 2), std::vector<int>{}) << "the sounds asked for that the kit does not write";
}

// A board that dealt another layout than the replay's is named with both layouts.
TEST(Loc2Replays, AnotherDealIsToldWithTheBoardAndBothLayouts) {
  EXPECT_EQ(loc2::dealProblem("02_13_base", {1, 0, 2}, {1, 0, 2}), "");
  EXPECT_EQ(loc2::dealProblem("02_13_base", {1, 0, 2}, {0, 1, 2}),
            "02_13_base dealt 0 1 2, the replay was written for 1 0 2");
}

}  // namespace

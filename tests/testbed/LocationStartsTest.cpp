// Locations 2 to 5 of the game folder, each written by the data kit from its parts: the test
// bed starts on location 2's start scene and the loader loads locations 3, 4 and 5 in turn,
// each with the objects every location scene carries on their scripts, the hero and the
// camera manager's room, whatever rooms the location's parts give so far.
#include "GameRunner.h"
#include "LocStart.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Runner = tb::GameRunner;

const char* const kEveryLocationCarries[] = {"01_cam_move", "02_dialogs", "00_loader",        "00_fader",
                                             "00_tutorial", "00_hint",    "00_movies",        "interface",
                                             "01_items",    "01_guy",     "00_game_interface"};

void expectBase(int location) {
  SCOPED_TRACE("location " + std::to_string(location));
  EXPECT_EQ(Runner::var("cur_loc"), location);
  for (const char* name : kEveryLocationCarries) EXPECT_NE(Runner::handle(name), 0) << name;
  EXPECT_NE(Runner::handle("0" + std::to_string(location) + "_perscomments"), 0);
  EXPECT_EQ(tb::occurrences(Runner::log(), "Exception in script"), 0);
}

TEST(LocationStarts, EachLocationLoadsWithWhatEveryLocationCarries) {
  Runner::startOn("loc1", kt::programDir("location_starts").path(), tb::locStartVars(2, 1, 0));
  Runner::frames(3);
  expectBase(2);
  for (int location = 3; location <= 5; ++location) {
    const std::string line = "Scene 0" + std::to_string(location) + "_location_start.scene loaded";
    // The loader's reload of a location: 1000 + its number.
    Runner::notify("00_loader", 1000 + location);
    ASSERT_TRUE(Runner::framesUntil([&] { return tb::occurrences(Runner::log(), line) == 1; }, 1500))
        << "location " << location << " did not load";
    Runner::frames(3);
    expectBase(location);
  }
}

}  // namespace

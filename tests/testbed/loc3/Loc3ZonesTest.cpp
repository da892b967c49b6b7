// Location 3's passage up the steps of room 01 and the location's relays on the game folder,
// in the test process at 50 frames a second of game clock: clicks through the X server
// (xdotool), the real camera manager, loader, comment object and relays. The game interface
// and the sound player are stand-ins that record, in order, what they hear; the hero's
// comments are read from "dialog_custom". Real Ogre with the GL render system.
#include "GameRunner.h"
#include "LocStart.h"
#include "ZoneCases.h"
#include "objects/Hero.h"
#include "services/OptionServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tb::heardFrom;
using Runner = tb::GameRunner;
using Heard = std::vector<std::string>;

using tb::guy;
using tb::shown;

class Loc3Zones : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_started) return;
    s_started = true;
    ASSERT_TRUE(tb::startZonesOn("loc3_zones", tb::locStartVars(3, 1, 0),
                                 tb::standIn("00_game_interface") + tb::standIn("00_movies")));
    s_stepAtStart = shown("03_01_step");
    s_shadowAtStart = shown("03_01_stepshadow");
  }
  static bool s_started, s_stepAtStart, s_shadowAtStart;
};
bool Loc3Zones::s_started = false;
bool Loc3Zones::s_stepAtStart = true;
bool Loc3Zones::s_shadowAtStart = false;

constexpr int kRandom = tb::kRandomComment;

TEST_F(Loc3Zones, TheStepsAreMissingAndTheirShadowShows) {
  EXPECT_FALSE(s_stepAtStart);
  EXPECT_TRUE(s_shadowAtStart);
}

TEST_F(Loc3Zones, TheStepsPassageCountsEveryBlockedClickAndOpensOnceWithItem107) {
  struct Case {
    int placed, item;
    Heard told;     // what the game interface heard from the zone
    Heard removed;  // what it heard from the relay that takes the steps from the inventory
    Heard sounds;   // what the sound player heard from the zone
    int move, comment;
    bool walks;
    int placedAfter;
  };
  const Case cases[] = {
      // Without the steps every click counts, twice in a row as well, with any other item too.
      {0, 0, {"777"}, {}, {}, 0, 0, false, 0},
      {0, 0, {"777"}, {}, {}, 0, 0, false, 0},
      {0, 105, {"777"}, {}, {}, 0, 0, false, 0},
      // Item 107 places the steps once.
      {0, 107, {}, {"777"}, {"3015"}, 80301, 0, true, 1},
      // Then up with an empty hand or the steps themselves; another item gets a comment.
      {1, 0, {}, {}, {}, 80301, 0, true, 1},
      {1, 107, {}, {}, {}, 80301, 0, true, 1},
      {1, 105, {}, {}, {}, 0, kRandom, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("placed " + std::to_string(c.placed) + " item " + std::to_string(c.item));
    ASSERT_TRUE(tb::enterRoomByCamMove(1));
    guy().place(Ogre::Vector3(1500, 3000, 0), Ogre::Vector3::ZERO);
    Runner::frames(2);
    OptionServices::setVarI("03_01_az_to03", c.placed);
    OptionServices::setVarI("03_01_az_to03_clicked", 0);
    OptionServices::setVarI("current_item", c.item);
    OptionServices::setVarI("dialog_custom", 0);
    const size_t mark = Runner::log().size();
    ASSERT_TRUE(Runner::clickObject("03_01_az_to03"));
    Runner::frames(3);
    EXPECT_EQ(heardFrom(mark, "00_game_interface", "03_01_az_to03"), c.told);
    EXPECT_EQ(heardFrom(mark, "00_game_interface", "03_delsteps"), c.removed);
    EXPECT_EQ(heardFrom(mark, "00_movies", "03_01_az_to03"), c.sounds);
    EXPECT_EQ(tb::roomMovesSince(mark), c.move ? std::vector<int>{c.move} : std::vector<int>{});
    tb::expectComment(c.comment);
    tb::expectWalk(guy(), c.walks, -360, 3240);
    EXPECT_EQ(Runner::var("03_01_az_to03"), c.placedAfter);
    EXPECT_EQ(Runner::var("03_01_az_to03_clicked"), c.told.empty() ? 0 : 1);
    EXPECT_EQ(shown("03_01_step"), c.placedAfter == 1);
    EXPECT_EQ(shown("03_01_stepshadow"), c.placedAfter == 0);
    if (c.move) {
      ASSERT_TRUE(tb::loaderFadeOver());
    }
  }
  OptionServices::setVarI("current_item", 0);
}

TEST_F(Loc3Zones, RelaysAnswerEvery100With777AndTheirOwnHandle) {
  for (const char* relay : {"03_delsteps", "03_delmkeys", "03_delmirr", "03_delarrows", "03_delnumbers",
                            "03_01_mirrorcmt", "03_02_watchescmt"}) {
    for (int number : {100, 101}) {
      SCOPED_TRACE(std::string(relay) + " hears " + std::to_string(number));
      const size_t mark = Runner::log().size();
      Runner::notify(relay, number, "03_01_az_to03");
      Runner::notify(relay, number);
      Runner::frames(2);
      const Heard want = number == 100 ? Heard{"777", "777"} : Heard{};
      EXPECT_EQ(heardFrom(mark, "00_game_interface", relay), want);
    }
  }
}

}  // namespace

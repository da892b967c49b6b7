// Location 1's passage zones on the location's fixture, in the test process at 50 frames
// a second of game clock: clicks through the X server (xdotool) walk the hero and fade
// over to the next room with the real camera manager and loader, or leave him standing
// with a comment. The game interface, the tutorial and the sound player are stand-ins
// that record what they hear. Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "Loc1Start.h"
#include "LocSuite.h"
#include "TestSupport.h"
#include "ZoneCases.h"
#include "ZoneHover.h"
#include "objects/Hero.h"
#include "services/OptionServices.h"
#include "services/ScreenServices.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

using tb::guy;
using tb::logged;
using tb::shown;
// The leading newline ties the match to the start of a log line. The shorter text "\nCAM_MOVE
// PARAM: 8" used below matches each move number of the table, as they all begin with 8.
std::string moveLine(int move) { return "\nCAM_MOVE PARAM: " + std::to_string(move); }

// The tests share one running game, so rooms, option variables and log lines left by one test are
// still there for the next. Each test therefore sets what it depends on and compares counts with
// values read beforehand.
class Loc1Passages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The location is started once per process; a second call of the set-up keeps the running
    // game.
    if (s_dir) return;
    s_dir = &tb::startLocationSuite("loc1_passages", tb::loc1StartVars(),
                                    {"00_game_interface", "00_tutorial", "00_movies"});
    // Read before any test clicks a passage, because opening 01_02_az_to04 shows the chest for the
    // rest of the run.
    s_chestShownAtStart = shown("01_02_chest");
    ASSERT_TRUE(fadeOver());
    ScreenServices::setMouseCursor(0);
    ScreenServices::setMouseCursor(1);
    Runner::frames(3);
  }
  static bool fadeOver() { return tb::loaderFadeOver(); }
  // The room made current through the camera manager, the hero standing in its middle.
  static void enter(int room) {
    ASSERT_TRUE(tb::enterRoomByCamMove(room)) << "room " << room;
    // The same starting spot for each case, so a walk from the case before does not decide where
    // the hero stands at the click.
    guy().place(Ogre::Vector3(0, -250, 0), Ogre::Vector3::ZERO);
    Runner::frames(2);
  }
  // Also passed to tb::hoverZone as the way to leave a zone.
  static void pointerAway() {
    ASSERT_TRUE(Runner::pointerTo(0.95f, 0.05f));
    Runner::frames(2);
  }

  static kt::TempDir* s_dir;
  static bool s_chestShownAtStart;
};
kt::TempDir* Loc1Passages::s_dir = nullptr;
// Starts as true, so the chest test fails if the set-up never gets as far as reading the real
// state.
bool Loc1Passages::s_chestShownAtStart = true;

constexpr int kRandom = tb::kRandomComment;  // any of the four random comments

TEST_F(Loc1Passages, PassagesWalkAndMoveOrStayShutByTheStory) {
  struct Case {
    const char* zone;
    int room;  // where the zone is
    int progress, item118, item, opened;
    int move;      // the camera move sent, 0 when the passage stays shut
    int comment;   // the comment when shut (kRandom: one of the four), 0 for none
    int tutorial;  // what "00_tutorial" hears from the zone, 0 nothing
    int sound;     // what "00_movies" hears from the zone, 0 nothing
  };
  // Rows sit on both sides of the story's limits. 01_02_az_to01 leads to room 1 at progress 21 and
  // 25 but is shut at 22 with comment 1018, or 1019 once item118 is set; at 24 with item118 at 1
  // it leads to room 19 instead. 01_02_az_to04 opens with item 102, and once opened it lets him
  // through even with item 105, which is refused before.
  const Case cases[] = {
      {"01_01_az_to02", 1, 0, 0, 0, 0, 80201, 0, 151, 0},     {"01_01_az_to02", 1, 24, 0, 105, 0, 80201, 0, 151, 0},
      {"01_02_az_to01", 2, 30, 0, 0, 0, 80101, 0, 100, 0},    {"01_02_az_to01", 2, 21, 0, 0, 0, 80101, 0, 100, 0},
      {"01_02_az_to01", 2, 25, 1, 0, 0, 80101, 0, 100, 0},    {"01_02_az_to01", 2, 22, 0, 0, 0, 0, 1018, 0, 0},
      {"01_02_az_to01", 2, 24, 0, 0, 0, 0, 1018, 0, 0},       {"01_02_az_to01", 2, 22, 1, 0, 0, 0, 1019, 0, 0},
      {"01_02_az_to01", 2, 23, 2, 0, 0, 0, 1019, 0, 0},       {"01_02_az_to01", 2, 24, 1, 0, 0, 81901, 0, 100, 0},
      {"01_02_az_to01", 2, 45, 0, 0, 0, 82001, 0, 100, 0},    {"01_02_az_to03", 2, 0, 0, 102, 0, 80301, 0, 151, 0},
      {"01_02_az_to05", 2, 23, 0, 0, 0, 80501, 0, 151, 0},    {"01_02_az_to06", 2, 0, 0, 0, 0, 0, 1013, 151, 0},
      {"01_02_az_to06", 2, 19, 0, 0, 0, 0, 1013, 151, 0},     {"01_02_az_to06", 2, 20, 0, 0, 0, 0, 1012, 0, 0},
      {"01_02_az_to06", 2, 21, 0, 0, 0, 0, 1014, 0, 0},       {"01_02_az_to06", 2, 22, 0, 0, 0, 80601, 0, 0, 0},
      {"01_02_az_to12", 2, 0, 0, 0, 0, 0, 1006, 151, 0},      {"01_02_az_to12", 2, 5, 0, 0, 0, 0, 1006, 151, 0},
      {"01_02_az_to12", 2, 22, 0, 0, 0, 0, 0, 0, 0},          {"01_02_az_to12", 2, 25, 0, 0, 0, 0, 0, 0, 0},
      {"01_02_az_to12", 2, 6, 0, 0, 0, 81201, 0, 0, 0},       {"01_02_az_to12", 2, 26, 0, 0, 0, 81201, 0, 0, 0},
      {"01_02_az_to04", 2, 30, 0, 0, 0, 0, 1017, 151, 1002},  {"01_02_az_to04", 2, 30, 0, 105, 0, 0, kRandom, 0, 0},
      {"01_02_az_to04", 2, 30, 0, 102, 0, 80401, 0, 0, 1017}, {"01_02_az_to04", 2, 30, 0, 0, 1, 80401, 0, 0, 0},
      {"01_02_az_to04", 2, 30, 0, 105, 1, 80401, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " progress " + std::to_string(c.progress) + " item118 " +
                 std::to_string(c.item118) + " item " + std::to_string(c.item) + " opened " + std::to_string(c.opened));
    enter(c.room);
    // All four story variables are written for each row, since a click can change them: the row
    // with item 102 leaves 01_02_opened at 1.
    OptionServices::setVarI("game_progress", c.progress);
    OptionServices::setVarI("item118", c.item118);
    OptionServices::setVarI("current_item", c.item);
    OptionServices::setVarI("01_02_opened", c.opened);
    OptionServices::setVarI("dialog_custom", 0);
    // The counts grow over the whole run, so they are read after enter(), which makes a camera
    // move of its own, and before the click. The checks below look at the growth alone.
    const int moves = logged("\nCAM_MOVE PARAM: 8");
    const int tutorials = heard("00_tutorial", c.tutorial, c.zone);
    const int sounds = heard("00_movies", c.sound, c.zone);
    const int counted = heard("00_game_interface", 777, c.zone);
    const int toldStory = heard("00_game_interface", 151, c.zone);
    const int echoes = logged("test_echo ");
    const int thisMove = c.move ? logged(moveLine(c.move)) : 0;

    ASSERT_TRUE(Runner::clickObject(c.zone));
    Runner::frames(2);

    const bool chest = std::string(c.zone) == "01_02_az_to04";
    if (c.move) {
      EXPECT_FALSE(guy().path.empty()) << "the hero walks";
      EXPECT_EQ(logged("\nCAM_MOVE PARAM: 8"), moves + 1);
      EXPECT_EQ(logged(moveLine(c.move)), thisMove + 1) << "the move of that room";
      // Takes the room out of the move number: 81901 gives (81901 - 80001) / 100 = 19, and 80201
      // gives 2.
      EXPECT_EQ(Runner::var("cur_room"), (c.move - 80001) / 100);
      EXPECT_EQ(Runner::var("prev_room"), c.room);
      EXPECT_EQ(heard("00_game_interface", 777, c.zone), counted + (chest ? 1 : 0));
      EXPECT_EQ(Runner::var("dialog_custom"), 0);
    } else {
      EXPECT_TRUE(guy().path.empty()) << "a shut passage leaves the hero standing";
      EXPECT_EQ(logged("\nCAM_MOVE PARAM: 8"), moves) << "and sends no camera move";
      EXPECT_EQ(Runner::var("cur_room"), c.room);
      tb::expectComment(c.comment);
      // Rows with neither move nor comment are 01_02_az_to12 at progress 22 and 25; there the
      // total of echo lines must stay as it was, whoever the receiver.
      if (!c.comment) {
        EXPECT_EQ(logged("test_echo "), echoes) << "the inert zone tells nobody";
      }
    }
    if (c.tutorial) {
      EXPECT_EQ(heard("00_tutorial", c.tutorial, c.zone), tutorials + 1);
    }
    if (c.sound) {
      EXPECT_EQ(heard("00_movies", c.sound, c.zone), sounds + 1);
    }
    // The move to room 19 is the one that also sends 151 to the game interface; for other rows,
    // the move to room 20 included, that count must not grow.
    const bool onToTheStory = c.move == 81901;
    EXPECT_EQ(heard("00_game_interface", 151, c.zone), toldStory + (onToTheStory ? 1 : 0));
    if (chest) {
      // Holds for both ways through: opened just now with item 102, or already open before the
      // click. Both shut rows start at 0 and must stay there.
      EXPECT_EQ(Runner::var("01_02_opened"), c.move ? 1 : 0);
      if (c.move) {
        EXPECT_TRUE(shown("01_02_chest"));
      }
    }
    if (c.move) {
      // The next row starts with a camera move of its own, so this fade has to finish first.
      ASSERT_TRUE(fadeOver());
    }
  }
  // The loop never resets these two, so they still show the passages to rooms 3 and 5 taken many
  // rows earlier.
  EXPECT_EQ(Runner::var("01_02_go_to03"), 1);
  EXPECT_EQ(Runner::var("01_02_go_to05"), 1);
  OptionServices::setVarI("current_item", 0);
  pointerAway();
}

// Uses the state kept by the set-up, as the chest may already have been shown by the passages
// test.
TEST_F(Loc1Passages, ChestIsHiddenUntilItsPassageOpens) { EXPECT_FALSE(s_chestShownAtStart); }

TEST_F(Loc1Passages, FocusShowsTheZoneCursorByTheSparkleAndTheInertStairsIgnoreIt) {
  struct Case {
    const char* zone;
    int room, sparkle, progress;
    // Expected numbers of cursor switches: off when the zone gets the focus, on when the pointer
    // leaves it.
    int offOnFocus, onOnLeave;
  };
  // With the sparkle at 0, focus switches nothing off, yet leaving still switches on once. The
  // stairs 01_02_az_to12 give 0 and 0 at progress 22 and 25, where a click is ignored too; at 5
  // they are shut but still react to the pointer.
  const Case cases[] = {{"01_01_az_to02", 1, 1, 0, 1, 1},  {"01_01_az_to02", 1, 0, 0, 0, 1},
                        {"01_02_az_to06", 2, 1, 0, 1, 1},  {"01_02_az_to06", 2, 0, 0, 0, 1},
                        {"01_02_az_to12", 2, 1, 5, 1, 1},  {"01_02_az_to12", 2, 1, 22, 0, 0},
                        {"01_02_az_to12", 2, 1, 25, 0, 0}, {"01_02_az_to12", 2, 0, 26, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " sparkle " + std::to_string(c.sparkle) + " progress " +
                 std::to_string(c.progress));
    enter(c.room);
    OptionServices::setVarI("az_sparkle", c.sparkle);
    OptionServices::setVarI("game_progress", c.progress);
    const tb::CursorSwitches sw = tb::hoverZone(c.zone, pointerAway);
    EXPECT_EQ(sw.offOnFocus, c.offOnFocus);
    EXPECT_EQ(sw.onOnLeave, c.onOnLeave);
  }
  OptionServices::setVarI("az_sparkle", 1);
}

}  // namespace

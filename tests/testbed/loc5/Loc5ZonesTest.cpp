// Location 5's zones on the kit's fixture location, started at story step 61 in room 01
// with the advertisement used before: clicks answered by the story step, the item in hand
// and the collected flags (the numbers to the game interface, the camera manager and the
// sound player, stand-ins that record what they hear; the comments the real comment object
// takes; the hero's walk and the dialog double), the scenario's walk of the way to room 04,
// the coins' flight, the grating machine with its fade and the five engines.
#include "GameRunner.h"
#include "LocStart.h"
#include "ZoneCases.h"
#include "objects/AnimatableObject.h"
#include "probes/ReadOut.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tb::zc;

const std::vector<int> kFlags = {148, 150, 153, 156, 157, 158};

class Loc5Zones : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto vars = tb::locStartVars(5, 1, 61);
    vars["var.05_02_az_adv"] = "1";
    // The engine zones that name no engine are the fixture folder's, not the played location's.
    startWithStandIns("loc5_zones", vars, tb::kitNodes("ginterface", "05_engine_gap.scene"));
  }
};

using Case = ClickCase;

void run(const std::vector<Case>& cases) { runClicks(cases, kFlags); }

constexpr int kNone = kNoComment;
const Walk kStays{};

// The room scenes' objects are created before the test's set-up gives the story's
// variables, so a creation after a reload is their creation message posted again.
TEST_F(Loc5Zones, CreationRestoresWhatTheStoryHasDone) {
  ASSERT_EQ(Runner::var("05_02_az_adv"), 1);
  OptionServices::setVarI("game_progress", 61);
  for (const char* n : {"05_02_az_adv", "05_01_az_to04", "05_10_az_grating"}) post(n, MSG_CREATE);
  EXPECT_FALSE(shown("05_02_az_adv")) << "used before the reload";
  EXPECT_FALSE(shown("05_04_az_to01")) << "no way back from room 04 below 69";
  for (const char* n : {"05_08_fans", "05_10_fans", "05_08_gratingset", "05_10_grating", "05_10_screw1",
                        "05_10_screw4", "05_10_grating_go"})
    EXPECT_FALSE(shown(n)) << n;
  EXPECT_FLOAT_EQ(Runner::passAlpha("05_10_grating_go", 0), 0.0f);
  EXPECT_NE(Runner::log().find("[05_05_az_engine_x]: engine_index 7 is not an engine"), std::string::npos);
  EXPECT_NE(Runner::log().find("[05_05_az_engine_none]: engine_index 0 is not an engine"), std::string::npos);
  // The finished machine after a reload: the finished grating fully there, no fans.
  OptionServices::setVarI("game_progress", 73);
  ObjectServices::setVisible(Runner::handle("05_10_fans"), 1);
  post("05_10_az_grating", MSG_CREATE);
  EXPECT_TRUE(shown("05_10_grating_go"));
  EXPECT_FALSE(shown("05_10_fans"));
  EXPECT_FLOAT_EQ(Runner::passAlpha("05_10_grating_go", 0), 1.0f);
  // Back to the machine's start for the other tests.
  OptionServices::setVarI("game_progress", 61);
  post("05_10_az_grating", MSG_CREATE);
}

TEST_F(Loc5Zones, PassagesOfRoomOneAnswerByTheStoryStepTheBoxAndTheItem) {
  const Walk to03 = walkTo(-115, 1260, 10.5f, 30);
  const Walk to04 = walkTo(-20, 120, 10.5f, 0);
  runGate({"05_01_az_to03", "05_01_box", "05_01_box_clicked", "05_showkey", nullptr}, 64,
          {
              {0, 0, {}, {777}, {}, {}, 5006, 0, 1, false, kStays},
              {0, 105, {}, {777}, {}, {}, 5006, 0, 1, false, kStays},
              {0, 145, {151}, {}, {}, {80301}, kNone, 1, 0, false, to03},
              {1, 0, {}, {}, {}, {80301}, kNone, 1, 0, false, to03},
              {1, 145, {}, {}, {}, {}, kNone, 1, 0, false, kStays},
          });
  // At 60 the box's zone is out of play.
  OptionServices::setVarI("05_01_box", 0);
  OptionServices::setVarI("05_01_box_clicked", 0);
  OptionServices::setVarI("game_progress", 60);
  EXPECT_FALSE(focusSetsCursor("05_01_az_to03"));
  EXPECT_FALSE(leaveGivesNormalCursor("05_01_az_to03"));
  run({{"05_01_az_to03", 60, 0, {}, {}, {}, kNone, 60, kStays}});
  EXPECT_EQ(Runner::var("05_01_box_clicked"), 0);

  run({
      {"05_01_az_to04", 59, 0, {}, {}, {}, kNone, 59, kStays},
      {"05_01_az_to04", 60, 0, {}, {151}, {}, kNone, 61, to04},
      {"05_01_az_to04", 60, 105, {}, {}, {}, kNone, 60, kStays},
      // At 61 the hero never walks: every click without an item is the same comment.
      {"05_01_az_to04", 61, 0, {}, {}, {}, 5002, 61, kStays},
      {"05_01_az_to04", 61, 0, {}, {}, {}, 5002, 61, kStays},
      {"05_01_az_to04", 61, 146, {}, {}, {}, kNone, 61, kStays},
      {"05_01_az_to04", 62, 146, {}, {153}, {}, kNone, 63, to04},
      {"05_01_az_to04", 62, 0, {}, {}, {}, 5002, 62, kStays},
      {"05_01_az_to04", 62, 105, {}, {}, {}, kNone, 62, kStays},
      {"05_01_az_to04", 63, 0, {}, {}, {80401}, kNone, 63, to04},
      {"05_01_az_to04", 68, 105, {}, {}, {80401}, kNone, 68, to04},
      {"05_01_az_to04", 69, 0, {}, {}, {}, kNone, 69, kStays},
      // The door to room 08: the hero walks on through it once the view has changed.
      {"05_01_az_to08", 69, 0, {}, {}, {80801}, kNone, 69, walkTo(-170, 2000, 10.5f, 90, false)},
      {"05_01_az_to08", 69, 105, {}, {}, {}, 5005, 69, kStays},
      {"05_01_az_to08", 68, 0, {}, {}, {}, 5005, 68, kStays},
  });
  expectAt("01_guy1", -12.4f, 122.3f, 10.4f, 0);
  EXPECT_NE(Runner::log().find("\n GO 2"), std::string::npos);
  OptionServices::setVarI("game_progress", 68);
  EXPECT_TRUE(focusSetsCursor("05_01_az_to04"));
  OptionServices::setVarI("game_progress", 69);
  EXPECT_FALSE(focusSetsCursor("05_01_az_to04"));
  EXPECT_TRUE(leaveGivesNormalCursor("05_01_az_to04"));
}

TEST_F(Loc5Zones, CharacterZonesTalkWhenTheStoryAndTheCollectedItemsAllow) {
  const Walk psych = walkTo(-50.8f, -17.7f, 0, -94.6f);
  const Walk mom = walkTo(54.4f, 3.6f, 0, -132.8f);
  const std::vector<std::pair<int, int>> three = {{156, 1}, {157, 1}, {158, 1}};
  run({
      {"05_04_az_psych", 63, 148, {}, {151}, {}, kNone, 64, psych},
      {"05_04_az_psych", 63, 0, {{148, 1}}, {}, {}, 5027, 63, kStays},
      {"05_04_az_psych", 63, 0, {}, {}, {}, 5008, 63, kStays},
      {"05_04_az_psych", 63, 105, {}, {}, {}, kRandom, 63, kStays},
      {"05_04_az_psych", 64, 0, {}, {}, {}, 5008, 64, kStays},
      {"05_04_az_psych", 60, 0, {}, {}, {}, 5008, 60, kStays},
      {"05_04_az_psych", 65, 149, {}, {152}, {}, kNone, 66, psych},
      {"05_04_az_psych", 65, 0, {}, {}, {}, 5008, 65, kStays},
      {"05_04_az_psych", 66, 150, {{150, 1}}, {153}, {}, kNone, 67, psych},
      {"05_04_az_psych", 66, 150, {}, {}, {}, kRandom, 66, kStays},
      {"05_04_az_psych", 66, 0, {{150, 1}}, {153}, {}, kNone, 67, psych},
      {"05_04_az_psych", 66, 0, {}, {}, {}, 5008, 66, kStays},
      {"05_04_az_psych", 67, 0, {}, {}, {}, 5028, 67, kStays},
      {"05_04_az_psych", 68, 0, {}, {}, {}, 5029, 68, kStays},
      {"05_04_az_psych", 69, 0, {}, {}, {}, 5030, 69, kStays},
      {"05_04_az_psych", 70, 0, {}, {}, {}, kNone, 70, kStays},
      {"05_04_az_psych", 68, 164, {}, {154}, {}, kNone, 69, psych},
      {"05_08_az_mom", 69, 0, {}, {151}, {}, kNone, 70, mom},
      {"05_08_az_mom", 69, 105, {}, {}, {}, kRandom, 69, kStays},
      {"05_08_az_mom", 73, 0, {}, {152}, {}, kNone, 74, mom},
      {"05_08_az_mom", 74, 0, {}, {}, {}, 5031, 74, kStays},
      {"05_08_az_mom", 75, 0, three, {}, {}, 5032, 75, kStays},
      {"05_08_az_mom", 75, 0, {{157, 1}}, {}, {}, 5015, 75, kStays},
      {"05_08_az_mom", 75, 157, {{157, 1}}, {}, {}, kRandom, 75, kStays},
      {"05_08_az_mom", 75, 105, three, {}, {}, kRandom, 75, kStays},
      {"05_08_az_mom", 75, 157, three, {153}, {}, kNone, 76, mom},
      {"05_08_az_mom", 71, 0, {}, {}, {}, 5015, 71, kStays},
      {"05_08_az_mom", 76, 0, {}, {}, {}, 5015, 76, kStays},
      {"05_08_az_mom", 68, 0, {}, {}, {}, kNone, 68, kStays},
  });
  // The last talk with the psychologist opens the way back.
  EXPECT_TRUE(shown("05_04_az_to01"));
  // The signs puzzle's 99 only places the double.
  ObjectServices::setObjPosition(Runner::handle("01_guy1"), vec3{0, 0, 0});
  OptionServices::setVarI("game_progress", 69);
  const size_t mark = Runner::log().size();
  Runner::notify("05_08_az_mom", 99);
  Runner::frames(2);
  expectAt("01_guy1", 54.4f, 3.6f, 0, -132.8f);
  EXPECT_TRUE(heardFrom(mark, "00_game_interface", "05_08_az_mom").empty());
  EXPECT_EQ(Runner::var("game_progress"), 69);
  auto& p = *dynamic_cast<CAnimatableObject*>(Runner::object("03_mom"));
  ASSERT_EQ(p.mPointList.size(), 1u);
  EXPECT_EQ(p.animations.at(p.mPointList[0].layers.at(0).animIndex).name, "sstatic");
  EXPECT_EQ(p.mPointList[0].layers.at(0).loops, -1);
}

TEST_F(Loc5Zones, RoomTwoAdvertisementCounterAndBook) {
  // The advertisement: once, at 61, with empty hands.
  OptionServices::setVarI("05_02_az_adv", 0);
  ObjectServices::setVisible(Runner::handle("05_02_az_adv"), 1);
  OptionServices::setVarI("game_progress", 60);
  EXPECT_FALSE(focusSetsCursor("05_02_az_adv"));
  run({{"05_02_az_adv", 60, 0, {}, {}, {}, kNone, 60, kStays}, {"05_02_az_adv", 61, 105, {}, {}, {}, kNone, 61, kStays}});
  EXPECT_TRUE(focusSetsCursor("05_02_az_adv"));
  run({{"05_02_az_adv", 61, 0, {}, {151}, {}, kNone, 61, kStays}});
  EXPECT_FALSE(shown("05_02_az_adv"));
  EXPECT_EQ(Runner::var("05_02_az_adv"), 1);
  ObjectServices::setVisible(Runner::handle("05_02_az_adv"), 1);
  run({{"05_02_az_adv", 61, 0, {}, {}, {}, kNone, 61, kStays}});

  OptionServices::setVarI("cur_room", 2);
  run({
      {"05_02_az_prilavok", 61, 147, {}, {151}, {}, kNone, 61, kStays},
      {"05_02_az_prilavok", 61, 0, {}, {}, {}, kNone, 61, kStays},
      {"05_02_az_prilavok", 60, 147, {}, {}, {}, kNone, 60, kStays},
      {"05_02_az_psybook", 62, 0, {}, {777}, {}, kNone, 62, kStays},
      {"05_02_az_psybook", 61, 0, {}, {}, {}, 5003, 61, kStays},
  });
  // The coins on the book go to the counter, in room 2 only; elsewhere the book reports
  // itself through its relay.
  struct Book {
    int room;
    std::vector<int> counter, relay;
    int comment;
  };
  for (const Book& b : {Book{2, {151}, {}, kNone}, Book{3, {}, {777}, 5003}}) {
    SCOPED_TRACE("room " + std::to_string(b.room));
    OptionServices::setVarI("cur_room", b.room);
    OptionServices::setVarI("current_item", 147);
    OptionServices::setVarI("dialog_custom", 0);
    const size_t mark = Runner::log().size();
    release("05_02_az_psybook");
    EXPECT_EQ(heardFrom(mark, "00_game_interface", "05_02_az_prilavok"), b.counter);
    EXPECT_EQ(heardFrom(mark, "00_game_interface", "05_showcoins"), b.relay);
    expectComment(b.comment);
  }
  OptionServices::setVarI("current_item", 0);
  OptionServices::setVarI("cur_room", 1);

  // The scenario's 152: the coins fly (the kit's flight "01" lasts a second), and their end
  // moves the story on.
  OptionServices::setVarI("game_progress", 61);
  const size_t mark = Runner::log().size();
  Runner::notify("05_02_az_prilavok", 152);
  Runner::frames(3);
  EXPECT_EQ(heardFrom(mark, "00_movies", "05_02_az_prilavok"), std::vector<int>{5016});
  EXPECT_TRUE(heardFrom(mark, "00_game_interface", "05_02_az_prilavok").empty()) << "before the coins have flown";
  EXPECT_EQ(Runner::var("game_progress"), 61);
  Ogre::Entity* flying = Runner::object("05_02_coinsfly")->entity;
  ASSERT_TRUE(flying && flying->hasAnimationState("01")) << "the flight is not on the coins";
  EXPECT_TRUE(flying->getAnimationState("01")->getEnabled());
  const int ms = tb::msUntil([&] { return !heardFrom(mark, "00_game_interface", "05_02_az_prilavok").empty(); }, 300);
  ASSERT_GE(ms, 0) << "the coins never landed";
  // From the 152 on: the flight's second, and the frames that the numbers take on their way.
  const int frameMs = static_cast<int>(1000 * tb::kFrameSeconds);
  EXPECT_GE(ms + 3 * frameMs, 1000) << "before the flight's end";
  EXPECT_LE(ms + 3 * frameMs, 1000 + 4 * frameMs) << "well after the flight's end";
  EXPECT_EQ(heardFrom(mark, "00_game_interface", "05_02_az_prilavok"), std::vector<int>{152});
  EXPECT_EQ(Runner::var("game_progress"), 62);

  // Coins that cannot fly (no entity to play on): the story goes on at once, with a warning.
  CGameObject* coins = Runner::object("05_02_coinsfly");
  Ogre::Entity* const entity = coins->entity;
  coins->entity = nullptr;
  OptionServices::setVarI("game_progress", 61);
  const size_t again = Runner::log().size();
  Runner::notify("05_02_az_prilavok", 152);
  Runner::frames(3);
  coins->entity = entity;
  EXPECT_EQ(heardFrom(again, "00_game_interface", "05_02_az_prilavok"), std::vector<int>{152});
  EXPECT_EQ(Runner::var("game_progress"), 62);
  EXPECT_NE(Runner::log().find("coins' flight did not start", again), std::string::npos);
}

TEST_F(Loc5Zones, TheTableTheComputerAndTheGratingOfRoomEight) {
  run({
      {"05_04_az_table", 67, 0, {}, {151}, {}, kNone, 67, walkTo(180, 230, 0, 90)},
      {"05_04_az_table", 67, 105, {}, {}, {}, kRandom, 67, kStays},
      {"05_04_az_table", 66, 0, {}, {}, {}, kNone, 66, kStays},
      {"05_08_az_comp", 74, 0, {}, {}, {}, 5031, 74, kStays},
      {"05_08_az_comp", 74, 155, {}, {151}, {}, kNone, 74, walkTo(-175, -60, 0, -45)},
      {"05_08_az_comp", 74, 105, {}, {}, {}, kRandom, 74, kStays},
      {"05_08_az_comp", 73, 105, {}, {}, {}, kRandom, 73, kStays},
      {"05_08_az_comp", 73, 0, {}, {}, {}, kNone, 73, kStays},
      {"05_08_az_grating", 20, 0, {}, {777}, {}, kNone, 20, kStays},
  });
  // The counter has no pointer handlers at all: the pointer stays as it is on it and off it.
  struct Focus {
    const char* zone;
    int progress;
    bool cursor;
    bool normalAfter = true;
  };
  for (const Focus& f :
       {Focus{"05_04_az_table", 67, true}, Focus{"05_04_az_table", 66, false}, Focus{"05_08_az_comp", 74, true},
        Focus{"05_08_az_comp", 75, false}, Focus{"05_10_az_grating", 72, true}, Focus{"05_10_az_grating", 73, false},
        Focus{"05_08_az_grating", 10, true}, Focus{"05_02_az_psybook", 10, true}, Focus{"05_02_az_psybook", 70, true},
        Focus{"05_02_az_prilavok", 61, false, false}}) {
    OptionServices::setVarI("game_progress", f.progress);
    EXPECT_EQ(focusSetsCursor(f.zone), f.cursor) << f.zone << " at " << f.progress;
    EXPECT_EQ(leaveGivesNormalCursor(f.zone), f.normalAfter) << f.zone;
  }
}

TEST_F(Loc5Zones, TheGratingMachineGoesTogetherStepByStepAndFadesIn) {
  size_t mark = Runner::log().size();
  run({
      {"05_10_az_grating", 70, 0, {}, {}, {}, 5033, 70, kStays},
      {"05_10_az_grating", 70, 105, {}, {}, {}, kRandom, 70, kStays},
      {"05_10_az_grating", 70, 151, {}, {151}, {}, kNone, 71, kStays},
  });
  EXPECT_EQ(heardFrom(mark, "00_movies", "05_10_az_grating"), std::vector<int>{5009}) << "the fans";
  EXPECT_TRUE(shown("05_08_fans"));
  EXPECT_TRUE(shown("05_10_fans"));
  mark = Runner::log().size();
  run({
      {"05_10_az_grating", 71, 0, {}, {}, {}, 5034, 71, kStays},
      {"05_10_az_grating", 71, 152, {}, {152}, {}, kNone, 72, kStays},
  });
  EXPECT_EQ(heardFrom(mark, "00_movies", "05_10_az_grating"), std::vector<int>{5009}) << "the grating";
  EXPECT_FALSE(shown("05_08_fans"));
  EXPECT_FALSE(shown("05_10_fans"));
  EXPECT_TRUE(shown("05_08_gratingset"));
  EXPECT_TRUE(shown("05_10_grating"));
  // Item 154 before item 153 was collected changes nothing.
  run({
      {"05_10_az_grating", 72, 0, {}, {}, {}, 5035, 72, kStays},
      {"05_10_az_grating", 72, 154, {}, {}, {}, kRandom, 72, kStays},
  });
  EXPECT_FALSE(shown("05_10_screw1"));
  EXPECT_FALSE(shown("05_10_grating_go"));

  setFlags(kFlags, {{153, 1}});
  OptionServices::setVarI("game_progress", 72);
  OptionServices::setVarI("current_item", 154);
  mark = Runner::log().size();
  CMessage m;
  m.target = Runner::object("05_10_az_grating");
  m.type = MSG_LBUTTONUP;
  ASSERT_TRUE(postMessage(m));
  ASSERT_TRUE(Runner::framesUntil([] { return Runner::var("game_progress") == 73; }, 5));
  // The fade runs on a timer of the zone's own object, which goes once the fade is done.
  CGameObject* zone = Runner::object("05_10_az_grating");
  const int timer = readout::zoneFadeInTimer("05_10_az_grating");
  EXPECT_NE(zone->timers.findId(timer), -1) << "no timer of the zone's own";
  const int ms = tb::msUntil([] { return Runner::passAlpha("05_10_grating_go", 0) >= 1.0f; }, 200);
  EXPECT_NEAR(ms, 1000, 1000 * tb::kFrameSeconds + 1) << "one second, give or take a frame";
  EXPECT_EQ(heardFrom(mark, "00_game_interface", "05_10_az_grating"), std::vector<int>{153});
  EXPECT_EQ(heardFrom(mark, "00_movies", "05_10_az_grating"), std::vector<int>{5011});
  for (const char* n : {"05_10_screw1", "05_10_screw2", "05_10_screw3", "05_10_screw4", "05_10_grating_go"})
    EXPECT_TRUE(shown(n)) << n;
  Runner::frames(2);
  EXPECT_FALSE(readout::zoneFadeInRunning("05_10_az_grating"));
  EXPECT_EQ(zone->timers.findId(timer), -1) << "the fade's timer was not killed";
  run({
      {"05_10_az_grating", 74, 0, {}, {}, {}, kNone, 74, kStays},
      {"05_10_az_grating", 74, 105, {}, {}, {}, kRandom, 74, kStays},
  });
}

TEST_F(Loc5Zones, EnginesStartOnlyAtSixtySixAndCountEveryClick) {
  struct Engine {
    const char* zone;
    const char* running;
    const char* still;
    const char* variable;
  };
  const Engine engines[] = {
      {"05_04_az_engine_01", "05_04_engine_a_01", "05_04_engine_n_01", nullptr},
      {"05_05_az_engine_01", "05_05_engine_a_01", "05_05_engine_n_01", "05_05_engine_go"},
      {"05_05_az_engine_02", "05_05_engine_a_02", "05_05_engine_n_02", "05_05_engine_go"},
      {"05_05_az_engine_03", "05_05_engine_a_03", "05_05_engine_n_03", "05_05_engine_go"},
      {"05_06_az_engine_01", "05_06_engine_a_01", "05_06_engine_n_01", "05_06_engine_go"},
  };
  OptionServices::setVarI("05_05_engine_go", 0);
  OptionServices::setVarI("05_06_engine_go", 0);
  for (const Engine& e : engines) {
    SCOPED_TRACE(e.zone);
    ObjectServices::setVisible(Runner::handle(e.running), 0);
    ObjectServices::setVisible(Runner::handle(e.still), 1);
    run({{e.zone, 65, 0, {}, {}, {}, kNone, 65, kStays}});
    EXPECT_FALSE(shown(e.running));
    run({{e.zone, 66, 0, {}, {777}, {}, kNone, 66, kStays}, {e.zone, 66, 105, {}, {777}, {}, kNone, 66, kStays}});
    EXPECT_TRUE(shown(e.running));
    EXPECT_FALSE(shown(e.still));
    if (e.variable) {
      EXPECT_EQ(Runner::var(e.variable), 1);
    }
  }
  // Zones that name no engine (an index past the engines, none at all) do nothing.
  run({{"05_05_az_engine_x", 66, 0, {}, {}, {}, kNone, 66, kStays},
       {"05_05_az_engine_none", 66, 0, {}, {}, {}, kNone, 66, kStays}});
  // The pointer: the active cursor at 66 only, and the normal one back only at 66.
  OptionServices::setVarI("game_progress", 66);
  EXPECT_TRUE(focusSetsCursor("05_05_az_engine_01"));
  EXPECT_TRUE(leaveGivesNormalCursor("05_05_az_engine_01"));
  OptionServices::setVarI("game_progress", 65);
  EXPECT_FALSE(focusSetsCursor("05_05_az_engine_01"));
  EXPECT_FALSE(leaveGivesNormalCursor("05_05_az_engine_01"));
}

// The turn-and-act zones turn the hero on the spot: the grating of room 08 to itself, the
// first engine to the engine (which stands behind its zone).
TEST_F(Loc5Zones, TurnAndActZonesTurnTheHeroToTheirObjectAndCountAtOnce) {
  runTurns({
      {"05_08_az_grating", 20, Ogre::Vector3(7700, -250, 0), "05_08_az_grating", {777}},
      {"05_04_az_engine_01", 66, Ogre::Vector3(3700, -250, 0), "05_04_engine_01", {777}},
  });
}

// The scenario's waits (1, 151 to 154) at the step where each zone is in play: only the
// counter listens, to its 152 (the coins' flight).
TEST_F(Loc5Zones, ZonesIgnoreTheNumbersTheyDoNotList) {
  const std::vector<int> waits = {1, 151, 152, 153, 154};
  struct Zone {
    const char* name;
    int progress;
    std::vector<int> numbers;
  };
  const Zone zones[] = {
      {"05_02_az_adv", 61, waits},     {"05_02_az_psybook", 61, waits},   {"05_02_az_prilavok", 61, {1, 151, 153, 154}},
      {"05_04_az_table", 67, waits},   {"05_08_az_comp", 74, waits},      {"05_08_az_grating", 74, waits},
      {"05_10_az_grating", 70, waits}, {"05_04_az_engine_01", 66, waits}, {"05_05_az_engine_01", 66, waits},
  };
  ObjectServices::setVisible(Runner::handle("05_02_az_adv"), 1);
  OptionServices::setVarI("05_02_az_adv", 0);
  ObjectServices::setVisible(Runner::handle("05_05_engine_a_01"), 0);
  for (const Zone& z : zones) expectIgnored(z.name, z.progress, z.numbers);
  EXPECT_TRUE(shown("05_02_az_adv"));
  EXPECT_EQ(Runner::var("05_02_az_adv"), 0);
  EXPECT_FALSE(shown("05_05_engine_a_01"));
  EXPECT_FALSE(shown("05_08_fans"));
}

TEST_F(Loc5Zones, RelaysPassOnlyTheirHundred) {
  for (const char* relay : {"05_04_tabletki", "05_showcoins", "05_showkey"}) {
    const size_t mark = Runner::log().size();
    for (int n : {1, 100, 151, 100}) Runner::notify(relay, n);
    Runner::frames(3);
    EXPECT_EQ(heardFrom(mark, "00_game_interface", relay), (std::vector<int>{777, 777})) << relay;
  }
}

// Last: the scenario's 154 releases the way to room 04 for as long as the scene lives.
TEST_F(Loc5Zones, TheScenarioWalksTheHeroToRoomFourAndThenReleasesTheWay) {
  heroAt(Ogre::Vector3(0, -250, 0));
  OptionServices::setVarI("game_progress", 61);
  size_t mark = Runner::log().size();
  Runner::notify("05_01_az_to04", 152);
  Runner::frames(3);
  expectWalk(walkTo(-100, 100, 10.5f, 180));
  EXPECT_TRUE(heardFrom(mark, "00_game_interface", "05_01_az_to04").empty()) << "answered before the arrival";
  ASSERT_TRUE(Runner::framesUntil([&] { return !heardFrom(mark, "00_game_interface", "05_01_az_to04").empty(); },
                                  1500));
  EXPECT_LT(Runner::object("01_guy")->node->getPosition().distance(Ogre::Vector3(-100, 100, 10.5f)), 20.0f);
  EXPECT_EQ(heardFrom(mark, "00_game_interface", "05_01_az_to04"), std::vector<int>{152});

  // The scenario's waits are ignored; its 154 acts at once, without a walk.
  ObjectServices::setVisible(Runner::handle("05_04_az_to01"), 1);
  OptionServices::setVarI("game_progress", 64);
  heroAt(Ogre::Vector3(0, -250, 0));
  mark = Runner::log().size();
  Runner::notify("05_01_az_to04", 151);
  Runner::notify("05_01_az_to04", 153);
  Runner::notify("05_01_az_to04", 154);
  Runner::frames(3);
  expectWalk(kStays);
  EXPECT_EQ(heardFrom(mark, "00_game_interface", "05_01_az_to04"), std::vector<int>{154});
  EXPECT_FALSE(shown("05_04_az_to01"));
  // From now on every arrival answers 154 instead of moving the view.
  run({{"05_01_az_to04", 64, 0, {}, {154}, {}, kNone, 64, walkTo(-20, 120, 10.5f, 0)}});
}

}  // namespace

// The zone families' row shapes that location 1's own members leave unused, on the game's
// zones of the other locations: passages that an item opens, take zones that turn to
// another object, hide what they take and report through a relay, relays with conditions,
// and depth switches on the x axis, with several objects or several lines. The real scripts
// stand on nodes of location 1's fixture with the receivers replaced by stand-ins that
// record, in order, every notify they hear; each case is a zone, its variables and the item
// in hand against what every receiver heard. The left button's release goes to a zone as a
// real message through the queue.
#include "GameRunner.h"
#include "Loc1Start.h"
#include "LocSuite.h"
#include "TestSupport.h"
#include "ZoneCases.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "objects/Message.h"
#include "objects/MessageQueue.h"
#include "services/OptionServices.h"

#include <OgreEntity.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Runner = tb::GameRunner;

std::string node(const std::string& name, const std::string& script = "") { return tb::boxNode(name, script); }

// Every receiver the families send to.
const char* const kReceivers[] = {"00_game_interface", "00_movies",     "00_tutorial", "01_perscomments",
                                  "01_cam_move",       "04_showladder", "03_delsteps"};

std::string nodes() {
  std::string s;
  for (const char* r : kReceivers) s += tb::standIn(r);
  for (const auto& [name, script] :
       std::vector<std::pair<std::string, std::string>>{{"02_01_az_to03", "02_01_az_to03.sc"},
                                                        {"02_09_az_to10", "02_09_az_to10.sc"},
                                                        {"03_01_az_to03", "03_01_az_to03.sc"},
                                                        {"04_03_az_to08", "04_03_az_to08.sc"},
                                                        {"02_05_az_to06", "02_05_az_to06.sc"},
                                                        {"02_01_az_can", "02_01_az_can.sc"},
                                                        {"02_08_az_bottle_03", "02_08_az_bottle_03.sc"},
                                                        {"04_03_az_toy", "04_03_az_toy.sc"},
                                                        {"02_01_can1", "02_01_can1.sc"},
                                                        {"02_showingredients", "02_showingredients.sc"},
                                                        {"05_04_middle_switch", "05_04_middle.sc"},
                                                        {"05_08_middle_switch", "05_08_middle.sc"}})
    s += node(name, script);
  for (const char* n :
       {"02_01_thorns", "02_09_chest", "03_01_step", "03_01_stepshadow", "04_03_rectstairs", "02_01_can",
        "04_03_az_toy_05", "05_04_middle", "05_04_engine_a_01", "05_04_engine_n_01", "05_08_middle1", "05_08_middle2"})
    s += node(n);
  return s;
}

using tb::heardSince;

using tb::shown;

void release(const std::string& zone) {
  CMessage m;
  m.target = Runner::object(zone);
  m.type = MSG_LBUTTONUP;
  ASSERT_TRUE(postMessage(m)) << zone;
  // The release, the zone's notifies, and what a relay passes on: one delivery each.
  Runner::frames(3);
}

using Heard = std::map<std::string, std::vector<std::string>>;

// Every receiver's record since `mark` against `want` (receivers it leaves out heard nothing).
// "random" stands for any of the four random comments.
void expectHeard(size_t mark, const Heard& want) {
  for (const char* r : kReceivers) {
    auto it = want.find(r);
    std::vector<std::string> expected = it == want.end() ? std::vector<std::string>{} : it->second;
    std::vector<std::string> got = heardSince(mark, r);
    if (expected.size() == 1 && expected[0].rfind("random", 0) == 0 && got.size() == 1) {
      const int n = std::stoi(got[0]);
      EXPECT_TRUE(n >= 6001 && n <= 6004) << r << " heard " << got[0];
      EXPECT_EQ(got[0].substr(got[0].find(" from ")), expected[0].substr(6)) << r;
      continue;
    }
    EXPECT_EQ(got, expected) << r;
  }
}

class ZoneFamilies : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    auto vars = tb::loc1StartVars();
    vars["var.02_01_kust"] = "0";
    s_dir = &tb::startLocationSuite("zone_families", vars, {}, nodes());
    // The loader's fade-in and its 550 and 555 to the game interface are over.
    ASSERT_TRUE(tb::loaderFadeOver());
    Runner::frames(3);
    for (const char* n : {"02_01_thorns", "02_09_chest", "03_01_step", "03_01_stepshadow", "04_03_rectstairs"})
      s_shownAtStart[n] = shown(n);
  }
  static kt::TempDir* s_dir;
  static std::map<std::string, bool> s_shownAtStart;
};
kt::TempDir* ZoneFamilies::s_dir = nullptr;
std::map<std::string, bool> ZoneFamilies::s_shownAtStart;

TEST_F(ZoneFamilies, ShutGatesHideWhatTheirOpeningShows) {
  EXPECT_TRUE(s_shownAtStart["02_01_thorns"]) << "the thorns stand until they are cleared";
  EXPECT_FALSE(s_shownAtStart["02_09_chest"]) << "the chest is not in place yet";
  EXPECT_FALSE(s_shownAtStart["03_01_step"]);
  EXPECT_TRUE(s_shownAtStart["03_01_stepshadow"]);
  EXPECT_FALSE(s_shownAtStart["04_03_rectstairs"]);
}

TEST_F(ZoneFamilies, PassagesThatAnItemOpensAnswerShutAndOpenOnceForGood) {
  struct Case {
    const char* zone;
    const char* variable;
    int opened, item;
    Heard heard;
    int openedAfter;
    const char* shownAfter;   // an object shown after the click, or null
    const char* hiddenAfter;  // an object hidden after the click, or null
  };
  const Case cases[] = {
      {"02_01_az_to03",
       "02_01_kust",
       0,
       0,
       {{"01_perscomments", {"2002 from 02_01_az_to03"}}},
       0,
       "02_01_thorns",
       nullptr},
      {"02_01_az_to03", "02_01_kust", 0, 105, {{"01_perscomments", {"2002 from 02_01_az_to03"}}}, 0, nullptr, nullptr},
      {"02_01_az_to03",
       "02_01_kust",
       0,
       121,
       {{"01_cam_move", {"80301 from 02_01_az_to03"}},
        {"00_game_interface", {"151 from 02_01_az_to03"}},
        {"00_movies", {"2027 from 02_01_az_to03"}}},
       1,
       nullptr,
       "02_01_thorns"},
      {"02_01_az_to03", "02_01_kust", 1, 0, {{"01_cam_move", {"80301 from 02_01_az_to03"}}}, 1, nullptr, nullptr},
      {"02_01_az_to03", "02_01_kust", 1, 121, {}, 1, nullptr, nullptr},
      {"02_09_az_to10",
       "02_09_sunduk",
       0,
       0,
       {{"00_movies", {"2022 from 02_09_az_to10"}}, {"01_perscomments", {"2010 from 02_09_az_to10"}}},
       0,
       nullptr,
       "02_09_chest"},
      {"02_09_az_to10",
       "02_09_sunduk",
       0,
       125,
       {{"00_movies", {"2023 from 02_09_az_to10"}},
        {"01_cam_move", {"81001 from 02_09_az_to10"}},
        {"00_game_interface", {"151 from 02_09_az_to10"}}},
       1,
       "02_09_chest",
       nullptr},
      {"03_01_az_to03",
       "03_01_az_to03",
       0,
       105,
       {{"00_game_interface", {"777 from 03_01_az_to03"}}},
       0,
       "03_01_stepshadow",
       "03_01_step"},
      {"03_01_az_to03",
       "03_01_az_to03",
       0,
       107,
       {{"03_delsteps", {"100 from none"}},
        {"00_movies", {"3015 from 03_01_az_to03"}},
        {"01_cam_move", {"80301 from 03_01_az_to03"}}},
       1,
       "03_01_step",
       "03_01_stepshadow"},
      {"03_01_az_to03",
       "03_01_az_to03",
       1,
       105,
       {{"01_perscomments", {"random from 03_01_az_to03"}}},
       1,
       nullptr,
       nullptr},
      {"04_03_az_to08",
       "04_03_ladder",
       0,
       0,
       {{"01_perscomments", {"4025 from 04_03_az_to08"}}, {"04_showladder", {"100 from 04_03_az_to08"}}},
       0,
       nullptr,
       "04_03_rectstairs"},
      {"04_03_az_to08",
       "04_03_ladder",
       0,
       162,
       {{"00_game_interface", {"151 from 04_03_az_to08"}},
        {"00_movies", {"4006 from 04_03_az_to08"}},
        {"01_cam_move", {"80801 from 04_03_az_to08"}}},
       1,
       "04_03_rectstairs",
       nullptr},
      // A plain passage: no variable of its own.
      {"02_05_az_to06",
       "02_05_none",
       0,
       105,
       {{"01_perscomments", {"random from 02_05_az_to06"}}},
       0,
       nullptr,
       nullptr},
      {"02_05_az_to06", "02_05_none", 0, 0, {{"01_cam_move", {"80601 from 02_05_az_to06"}}}, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " opened " + std::to_string(c.opened) + " item " + std::to_string(c.item));
    OptionServices::setVarI(c.variable, c.opened);
    OptionServices::setVarI("current_item", c.item);
    OptionServices::setVarI("03_01_az_to03_clicked", 0);
    OptionServices::setVarI("04_03_ladder_clicked", 0);
    const size_t mark = Runner::log().size();
    release(c.zone);
    expectHeard(mark, c.heard);
    EXPECT_EQ(Runner::var(c.variable), c.openedAfter);
    if (c.shownAfter) {
      EXPECT_TRUE(shown(c.shownAfter)) << c.shownAfter;
    }
    if (c.hiddenAfter) {
      EXPECT_FALSE(shown(c.hiddenAfter)) << c.hiddenAfter;
    }
    const bool clickedShut = c.opened == 0 && c.openedAfter == 0;
    if (std::string(c.zone) == "03_01_az_to03") {
      EXPECT_EQ(Runner::var("03_01_az_to03_clicked"), clickedShut ? 1 : 0);
    }
    if (std::string(c.zone) == "04_03_az_to08") {
      EXPECT_EQ(Runner::var("04_03_ladder_clicked"), clickedShut ? 1 : 0);
    }
  }
  OptionServices::setVarI("current_item", 0);
}

TEST_F(ZoneFamilies, TakeZonesTurnHideRecordAndReportThemselvesOrThroughTheirRelay) {
  struct Case {
    const char* zone;
    int item;
    Heard heard;
    std::vector<const char*> hiddenAfter;
  };
  const Case cases[] = {
      // With an item in hand the can is not taken.
      {"02_01_az_can", 105, {}, {}},
      // Taken: the relay hears 101 from the zone and reports its own object.
      {"02_01_az_can", 0, {{"00_game_interface", {"777 from 02_01_can1"}}}, {"02_01_can", "02_01_az_can"}},
      {"02_08_az_bottle_03", 105, {{"00_game_interface", {"777 from 02_08_az_bottle_03"}}}, {}},
      {"04_03_az_toy", 0, {{"00_game_interface", {"777 from 04_03_az_toy"}}}, {}},
  };
  OptionServices::setVarI("02_08_az_bottle_03", 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " item " + std::to_string(c.item));
    OptionServices::setVarI("current_item", c.item);
    const size_t mark = Runner::log().size();
    release(c.zone);
    expectHeard(mark, c.heard);
    for (const char* n : c.hiddenAfter) EXPECT_FALSE(shown(n)) << n;
  }
  EXPECT_EQ(Runner::var("02_08_az_bottle_03"), 1);
  EXPECT_TRUE(shown("04_03_az_toy"));
  OptionServices::setVarI("current_item", 0);
}

TEST_F(ZoneFamilies, RelaysPassOnlyTheirNumberAndOnlyWhileTheirVariablesHold) {
  struct Case {
    const char* relay;
    int number, dad, progress;
    std::vector<std::string> told;  // what "00_game_interface" heard
  };
  const Case cases[] = {
      {"02_showingredients", 100, 1, 28, {"151 from 02_showingredients"}},
      {"02_showingredients", 100, 0, 28, {}},
      {"02_showingredients", 100, 1, 29, {}},
      {"02_showingredients", 101, 1, 28, {}},
      {"02_01_can1", 101, 0, 0, {"777 from 02_01_can1"}},
      {"02_01_can1", 100, 0, 0, {}},
      {"01_01_delitem", 100, 0, 0, {"777 from 01_01_delitem"}},
      {"01_01_inv_onoff", 101, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.relay) + " hears " + std::to_string(c.number));
    OptionServices::setVarI("02_06_dad", c.dad);
    OptionServices::setVarI("game_progress", c.progress);
    const size_t mark = Runner::log().size();
    // Twice: every matching number is passed on again.
    Runner::notify(c.relay, c.number, "02_01_az_can");
    Runner::notify(c.relay, c.number, "02_01_az_can");
    Runner::frames(2);
    std::vector<std::string> twice = c.told;
    twice.insert(twice.end(), c.told.begin(), c.told.end());
    EXPECT_EQ(heardSince(mark, "00_game_interface"), twice);
  }
}

TEST_F(ZoneFamilies, DepthSwitchesSetTheirGroupsOnlyOnACrossingAndOnlyInTheirRoom) {
  CHero& guy = *dynamic_cast<CHero*>(Runner::object("01_guy"));
  auto group = [](const char* name) { return Runner::object(name)->entity->getRenderQueueGroup(); };
  const int start = group("05_04_middle");
  struct Step {
    int room;
    float x;
    int middle, engines;   // room 05_04's groups
    int middle1, middle2;  // room 05_08's
  };
  const int s = start;
  const Step steps[] = {
      // Outside their rooms the switches set nothing.
      {1, 100, s, s, s, s},
      // The first look in its room sets the side the hero stands on: beyond every line;
      // room 05_08 keeps its groups meanwhile.
      {4, 100, 3, 4, s, s},
      {8, 100, 3, 4, 80, 80},
      // Room 05_04 at x = 90 is before its line.
      {4, 90, 80, 81, 80, 80},
      {4, 91, 3, 4, 80, 80},
      {4, 95, 3, 4, 80, 80},
      // Room 05_08: each line by itself; exactly at a line is beyond it.
      {8, 60, 3, 4, 80, 1},
      {8, 50, 3, 4, 1, 1},
      {8, 55, 3, 4, 80, 1},
      {8, 70, 3, 4, 80, 80},
      // In another room the hero crosses as he likes.
      {1, 0, 3, 4, 80, 80},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE("room " + std::to_string(st.room) + " x " + std::to_string(st.x));
    OptionServices::setVarI("cur_room", st.room);
    guy.place(Ogre::Vector3(st.x, 0, 0), Ogre::Vector3::ZERO);
    Runner::frames(3);
    EXPECT_EQ(group("05_04_middle"), st.middle);
    EXPECT_EQ(group("05_04_engine_a_01"), st.engines);
    EXPECT_EQ(group("05_04_engine_n_01"), st.engines);
    EXPECT_EQ(group("05_08_middle1"), st.middle1);
    EXPECT_EQ(group("05_08_middle2"), st.middle2);
  }
  OptionServices::setVarI("cur_room", 1);
}

}  // namespace

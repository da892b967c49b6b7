// Location 2's passages, take zones, relays and the sliding clip on the game folder, in the
// test process at 50 frames a second of game clock: clicks through the X server (xdotool),
// the real camera manager, loader, comment object and relays. The game interface, the sound
// player and the device of room 01 are stand-ins that record, in order, what they hear; the
// hero's comments are read from "dialog_custom". Real Ogre with the GL render system.
#include "GameRunner.h"
#include "LocStart.h"
#include "ZoneCases.h"
#include "ZoneHover.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "probes/ReadOut.h"
#include "sc-hdr/family/Easing.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using tb::heardFrom;
using tb::heardSince;
using Runner = tb::GameRunner;
using Heard = std::vector<std::string>;

using tb::guy;
using tb::shown;
void show(const std::string& name) { ObjectServices::setVisible(Runner::handle(name), 1); }
void setVars(const std::map<std::string, int>& vars) {
  for (const auto& [name, value] : vars) OptionServices::setVarI(name.c_str(), value);
}
// Where the hero waits between the cases: on the walk plane, off every walk point.
const Ogre::Vector3 kAside(1500, 0, 0);

// The heading of the hero, degrees about z.
float heading() {
  const Ogre::Vector3 f = guy().node->getOrientation() * Ogre::Vector3::UNIT_X;
  return Ogre::Math::ATan2(f.y, f.x).valueDegrees();
}
float headingTo(const std::string& name) {
  const Ogre::Vector3 d = Runner::object(name)->node->_getDerivedPosition() - guy().node->getPosition();
  return Ogre::Math::ATan2(d.y, d.x).valueDegrees();
}
float angleBetween(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180 ? 360 - d : d;
}

class Loc2Zones : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_started) return;
    s_started = true;
    ASSERT_TRUE(
        tb::startZonesOn("loc2_zones", tb::locStartVars(2, 1, 0),
                         tb::standIn("00_game_interface") + tb::standIn("00_movies") + tb::standIn("02_01_az_dev1") +
                             // The way to room 29 at step 31 would start the car's ride, whose end loads location 4.
                             tb::standIn("02_29_bk")));
    s_thornsAtStart = shown("02_01_thorns");
    s_chestAtStart = shown("02_09_chest");
  }
  // The room made current through the camera manager, the hero standing aside.
  static void enter(int room) {
    ASSERT_TRUE(tb::enterRoomByCamMove(room)) << "room " << room;
    guy().place(kAside, Ogre::Vector3::ZERO);
    Runner::frames(2);
  }

  static bool s_started, s_thornsAtStart, s_chestAtStart;
};
bool Loc2Zones::s_started = false;
bool Loc2Zones::s_thornsAtStart = false;
bool Loc2Zones::s_chestAtStart = true;

constexpr int kRandom = tb::kRandomComment;

TEST_F(Loc2Zones, ThornsStandAndTheChestIsMissingUntilTheirItemsAreUsed) {
  EXPECT_TRUE(s_thornsAtStart);
  EXPECT_FALSE(s_chestAtStart);
}

TEST_F(Loc2Zones, PassagesWalkOnOrAnswerByTheirGateAndTheStory) {
  struct Case {
    const char* zone;
    int room;
    std::map<std::string, int> vars;
    int item;
    Heard told, sounds;  // what the game interface and the sound player heard from the zone
    int move;            // the room move asked for, 0 for none
    int comment;         // "dialog_custom" afterwards (kRandom: one of the four), 0 for none
    bool walks;
    float x, y;  // where he walks
    std::map<std::string, int> after;
  };
  const Case cases[] = {
      // The thorns: a comment until item 121 clears them; once cleared only an empty hand
      // goes through, and an item in hand does nothing at all.
      {"02_01_az_to03", 1, {{"02_01_kust", 0}}, 0, {}, {}, 0, 2002, false, 0, 0, {{"02_01_kust", 0}}},
      {"02_01_az_to03", 1, {{"02_01_kust", 0}}, 105, {}, {}, 0, 2002, false, 0, 0, {{"02_01_kust", 0}}},
      {"02_01_az_to03",
       1,
       {{"02_01_kust", 0}},
       121,
       {"151"},
       {"2027"},
       80301,
       0,
       true,
       -105,
       -569,
       {{"02_01_kust", 1}}},
      {"02_01_az_to03", 1, {{"02_01_kust", 1}}, 121, {}, {}, 0, 0, false, 0, 0, {{"02_01_kust", 1}}},
      {"02_01_az_to03", 1, {{"02_01_kust", 1}}, 0, {}, {}, 80301, 0, true, -105, -569, {{"02_01_kust", 1}}},
      // The way back from room 05: with an item too, and to the car ride at step 31.
      {"02_05_az_to01", 5, {{"game_progress", 31}}, 0, {}, {}, 82901, 0, true, 360, 0, {}},
      {"02_05_az_to01", 5, {{"game_progress", 30}}, 105, {}, {}, 80101, 0, true, 360, 0, {}},
      {"02_05_az_to06", 5, {}, 105, {}, {}, 0, kRandom, false, 0, 0, {}},
      {"02_05_az_to06", 5, {}, 0, {}, {}, 80601, 0, true, -305, -135, {}},
      // Room 09 is shut at step 80 until the father's second talk.
      {"02_05_az_to09", 5, {{"game_progress", 80}, {"02_06_dad2", 0}}, 0, {}, {}, 0, 2020, false, 0, 0, {}},
      {"02_05_az_to09", 5, {{"game_progress", 80}, {"02_06_dad2", 1}}, 0, {}, {}, 80901, 0, true, -305, -135, {}},
      {"02_05_az_to09", 5, {{"game_progress", 0}}, 105, {}, {}, 0, kRandom, false, 0, 0, {}},
      // The chest: its sounds, then a comment or the way up.
      {"02_09_az_to10", 9, {{"02_09_sunduk", 0}}, 0, {}, {"2022"}, 0, 2010, false, 0, 0, {{"02_09_sunduk", 0}}},
      {"02_09_az_to10",
       9,
       {{"02_09_sunduk", 0}},
       125,
       {"151"},
       {"2023"},
       81001,
       0,
       true,
       -345,
       710,
       {{"02_09_sunduk", 1}}},
      {"02_09_az_to10", 9, {{"02_09_sunduk", 1}}, 0, {}, {}, 81001, 0, true, -345, 710, {{"02_09_sunduk", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " item " + std::to_string(c.item) + " move " + std::to_string(c.move));
    enter(c.room);
    setVars(c.vars);
    OptionServices::setVarI("current_item", c.item);
    OptionServices::setVarI("dialog_custom", 0);
    const size_t mark = Runner::log().size();
    ASSERT_TRUE(Runner::clickObject(c.zone));
    Runner::frames(2);

    EXPECT_EQ(heardFrom(mark, "00_game_interface", c.zone), c.told);
    EXPECT_EQ(heardFrom(mark, "00_movies", c.zone), c.sounds);
    EXPECT_EQ(tb::roomMovesSince(mark), c.move ? std::vector<int>{c.move} : std::vector<int>{});
    tb::expectComment(c.comment);
    tb::expectWalk(guy(), c.walks, c.x, c.y);
    for (const auto& [name, value] : c.after) EXPECT_EQ(Runner::var(name), value) << name;
    if (c.move) {
      ASSERT_TRUE(tb::loaderFadeOver());
    }
  }
  EXPECT_FALSE(shown("02_01_thorns")) << "the thorns were cleared";
  EXPECT_TRUE(shown("02_09_chest")) << "the chest was put in place";
  OptionServices::setVarI("current_item", 0);
}

TEST_F(Loc2Zones, TheGateOpensForTheScenarioOnceTheCraneIsDoneAndLetsThroughAfterStep26) {
  enter(1);
  OptionServices::setVarI("current_item", 0);
  OptionServices::setVarI("02_01_az_to05", 0);
  auto click = [] {
    const size_t mark = Runner::log().size();
    EXPECT_TRUE(Runner::clickObject("02_01_az_to05"));
    Runner::frames(2);
    return mark;
  };

  // Step 25: shut with a comment while the crane is not done or an item is in hand.
  OptionServices::setVarI("game_progress", 25);
  for (const auto& [crane, item] : std::vector<std::pair<int, int>>{{3, 0}, {4, 105}}) {
    SCOPED_TRACE("crane " + std::to_string(crane) + " item " + std::to_string(item));
    OptionServices::setVarI("02_01_crane", crane);
    OptionServices::setVarI("current_item", item);
    OptionServices::setVarI("dialog_custom", 0);
    const size_t mark = click();
    EXPECT_EQ(Runner::var("dialog_custom"), 2005);
    EXPECT_TRUE(guy().path.empty());
    EXPECT_TRUE(tb::roomMovesSince(mark).empty());
  }
  OptionServices::setVarI("current_item", 0);

  // With the crane done the hero walks to the gate and the scenario hears 151; its 152 plays
  // the gate's sound and opening, and 152 goes back once the gate stands open.
  OptionServices::setVarI("02_01_crane", 4);
  size_t mark = click();
  tb::expectWalk(guy(), true, 15, 65);
  EXPECT_EQ(heardSince(mark, "00_game_interface"), Heard{"151 from 02_01_az_to05"});
  EXPECT_TRUE(tb::roomMovesSince(mark).empty());
  mark = Runner::log().size();
  Runner::notify("02_01_az_to05", 152);
  Runner::frames(3);
  EXPECT_EQ(heardSince(mark, "00_movies"), Heard{"2002 from 02_01_az_to05"});
  Ogre::Entity* gate = Runner::object("02_01_gate")->entity;
  ASSERT_TRUE(gate->hasAnimationState("01"));
  EXPECT_TRUE(gate->getAnimationState("01")->getEnabled()) << "the gate opens";
  EXPECT_TRUE(heardSince(mark, "00_game_interface").empty()) << "not before the gate stands open";
  const int ms = tb::msUntil([&] { return !heardSince(mark, "00_game_interface").empty(); }, 200);
  EXPECT_GE(ms, 900) << "the opening lasts its second";
  EXPECT_EQ(heardSince(mark, "00_game_interface"), Heard{"152 from 02_01_az_to05"});

  // Step 26: a click is the device's.
  OptionServices::setVarI("game_progress", 26);
  mark = click();
  EXPECT_EQ(heardSince(mark, "02_01_az_dev1"), Heard{"99 from 02_01_az_to05"});
  EXPECT_TRUE(tb::roomMovesSince(mark).empty());
  OptionServices::setVarI("current_item", 105);
  mark = click();
  EXPECT_TRUE(heardSince(mark, "02_01_az_dev1").empty()) << "not with an item in hand";
  OptionServices::setVarI("current_item", 0);

  // Step 27: the first time through without the walk, then walking to the gate.
  OptionServices::setVarI("game_progress", 27);
  guy().place(kAside, Ogre::Vector3::ZERO);
  mark = click();
  EXPECT_EQ(tb::roomMovesSince(mark), std::vector<int>{80501});
  EXPECT_TRUE(guy().path.empty()) << "the first time the hero does not walk";
  EXPECT_EQ(Runner::var("02_01_az_to05"), 1);
  ASSERT_TRUE(tb::loaderFadeOver());
  enter(1);
  mark = click();
  EXPECT_EQ(tb::roomMovesSince(mark), std::vector<int>{80501});
  tb::expectWalk(guy(), true, 0, 220);
  EXPECT_TRUE(heardFrom(mark, "00_game_interface", "02_01_az_to05").empty());
  ASSERT_TRUE(tb::loaderFadeOver());
}

TEST_F(Loc2Zones, RelaysAnswerEveryNumberOfTheirsWith777AndTheirOwnHandle) {
  struct Case {
    const char* relay;
    int number, dad, progress;
    const char* told;  // what the game interface hears from the relay each time, null for nothing
  };
  const Case cases[] = {
      {"02_01_can1", 101, 0, 0, "777"},
      {"02_01_can1", 100, 0, 0, nullptr},
      {"02_01_can2", 101, 0, 0, "777"},
      {"02_01_leg2", 101, 0, 0, "777"},
      {"02_06_zelje", 101, 0, 0, "777"},
      {"02_01_rgear", 101, 0, 0, "777"},
      {"02_01_rgear", 100, 0, 0, nullptr},
      {"02_01_delnoga", 100, 0, 0, "777"},
      {"02_01_delbusi", 100, 0, 0, "777"},
      {"02_06_delhelm", 100, 0, 0, "777"},
      {"02_06_delwing", 100, 0, 0, "777"},
      {"02_06_delroot", 100, 0, 0, "777"},
      {"02_06_delbottle", 100, 0, 0, "777"},
      {"02_06_delflower", 100, 0, 0, "777"},
      {"02_06_delflower", 101, 0, 0, nullptr},
      // The ingredients only while the father waits for them at step 28.
      {"02_showingredients", 100, 1, 28, "151"},
      {"02_showingredients", 100, 0, 28, nullptr},
      {"02_showingredients", 100, 1, 27, nullptr},
      {"02_showingredients", 101, 1, 28, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.relay) + " hears " + std::to_string(c.number));
    OptionServices::setVarI("02_06_dad", c.dad);
    OptionServices::setVarI("game_progress", c.progress);
    const size_t mark = Runner::log().size();
    Runner::notify(c.relay, c.number, "02_01_az_can");
    Runner::notify(c.relay, c.number);
    Runner::frames(2);
    const Heard want = c.told ? Heard{c.told, c.told} : Heard{};
    EXPECT_EQ(heardFrom(mark, "00_game_interface", c.relay), want);
  }
}

TEST_F(Loc2Zones, TakeZonesOfRoom01TurnTheHeroToTheirRelayAndHideWhatIsTaken) {
  struct Case {
    const char* zone;
    std::map<std::string, int> vars;
    int item;
    Heard told;           // what the game interface heard
    Heard sounds;         // what the sound player heard
    int comment;          // "dialog_custom" afterwards, 0 for none
    const char* turnsTo;  // the object the hero turns to, null when he stays as he is
    std::vector<const char*> hidden;
    std::map<std::string, int> after;
  };
  const Case cases[] = {
      {"02_01_az_can", {}, 105, {}, {}, 0, nullptr, {}, {}},
      {"02_01_az_can", {}, 0, {"777 from 02_01_can1"}, {}, 0, "02_01_can1", {"02_01_can", "02_01_az_can"}, {}},
      {"02_01_az_leg", {}, 121, {}, {}, 0, nullptr, {}, {}},
      {"02_01_az_leg", {}, 0, {"777 from 02_01_leg2"}, {}, 0, "02_01_leg2", {"02_01_leg", "02_01_az_leg"}, {}},
      // The barrel: a comment for an empty hand, nothing for another item, the can filled once.
      {"02_01_az_barrel",
       {{"02_01_barrel", 0}},
       0,
       {"777 from 02_perscomments"},
       {},
       2006,
       nullptr,
       {},
       {{"02_01_barrel", 0}}},
      {"02_01_az_barrel", {{"02_01_barrel", 0}}, 105, {}, {}, 0, nullptr, {}, {{"02_01_barrel", 0}}},
      {"02_01_az_barrel",
       {{"02_01_barrel", 0}},
       122,
       {"777 from 02_01_can2"},
       {"2010 from 02_01_az_barrel"},
       0,
       "02_01_can2",
       {},
       {{"02_01_barrel", 1}}},
      {"02_01_az_barrel", {}, 122, {}, {}, 0, nullptr, {}, {{"02_01_barrel", 1}}},
      {"02_01_az_barrel", {}, 0, {}, {}, 0, nullptr, {}, {{"02_01_barrel", 1}}},
  };
  enter(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " item " + std::to_string(c.item));
    setVars(c.vars);
    OptionServices::setVarI("current_item", c.item);
    OptionServices::setVarI("dialog_custom", 0);
    guy().place(kAside, Ogre::Vector3::ZERO);
    Runner::frames(2);
    const float before = heading();
    const size_t mark = Runner::log().size();
    ASSERT_TRUE(Runner::clickObject(c.zone));
    Runner::frames(60);
    EXPECT_EQ(heardSince(mark, "00_game_interface"), c.told);
    EXPECT_EQ(heardSince(mark, "00_movies"), c.sounds);
    EXPECT_EQ(Runner::var("dialog_custom"), c.comment);
    EXPECT_TRUE(guy().path.empty() || guy().path.front() == guy().path.back()) << "nobody walks";
    if (c.turnsTo) {
      EXPECT_LT(angleBetween(heading(), headingTo(c.turnsTo)), 5) << "the hero faces " << c.turnsTo;
    } else {
      EXPECT_LT(angleBetween(heading(), before), 0.5f) << "the hero does not turn";
    }
    for (const char* n : c.hidden) EXPECT_FALSE(shown(n)) << n;
    for (const auto& [name, value] : c.after) EXPECT_EQ(Runner::var(name), value) << name;
  }
  OptionServices::setVarI("current_item", 0);
}

TEST_F(Loc2Zones, TakeZonesOfRoom08CountAtOnceWhateverTheHeroHolds) {
  enter(8);
  for (const char* zone : {"02_08_az_bottle_03", "02_08_az_flower_05"}) {
    for (int item : {0, 105}) {
      SCOPED_TRACE(std::string(zone) + " item " + std::to_string(item));
      show(zone);
      OptionServices::setVarI(zone, 0);
      OptionServices::setVarI("current_item", item);
      const size_t mark = Runner::log().size();
      ASSERT_TRUE(Runner::clickObject(zone));
      Runner::frames(2);
      EXPECT_EQ(Runner::var(zone), 1);
      EXPECT_EQ(heardSince(mark, "00_game_interface"), Heard{std::string("777 from ") + zone});
      EXPECT_TRUE(guy().path.empty()) << "nobody walks";
    }
  }
  OptionServices::setVarI("current_item", 0);
}

TEST_F(Loc2Zones, TheClipSlidesInASecondOnlyInItsRoomAndShowsTheZoneOfItsPlace) {
  enter(8);
  auto clip = [] { return readout::clipSlide().value(); };
  ASSERT_TRUE(readout::clipSlide()) << "no clip script";
  auto clipAt = [] { return Runner::object("02_08_clip")->node->getPosition(); };
  const Ogre::Vector3 a(564, 0, -221), b(628, 0, -221);
  for (const char* zone : {"02_08_az_bottle_03", "02_08_az_flower_05"}) {
    show(zone);
    OptionServices::setVarI(zone, 0);
  }
  ASSERT_EQ(clip().position, 1);
  ASSERT_EQ(clip().moving, 0);
  EXPECT_EQ(clipAt(), a) << "the scene's own place";

  // A quarter and half a second in, the clip stands where the eased fraction puts it: slow
  // at first, at the middle half-way.
  ASSERT_TRUE(Runner::clickObject("02_08_az_clip"));
  for (const auto& [seconds, x] : std::vector<std::pair<float, float>>{{0.25f, 573.4f}, {0.5f, 596}}) {
    SCOPED_TRACE(seconds);
    ASSERT_TRUE(Runner::framesUntil([&, s = seconds] { return clip().progress >= s - 1e-4f; }, 100));
    EXPECT_LT(clip().progress, seconds + tb::kFrameSeconds);
    const float f = ease::cosFunc(clip().progress);
    EXPECT_LT((clipAt() - (a * (1 - f) + b * f)).length(), 0.01f);
    EXPECT_NEAR(clipAt().x, x, 1.5f);
  }

  // A click during the slide neither restarts nor reverses it.
  const float before = clip().progress;
  ASSERT_TRUE(Runner::clickObject("02_08_az_clip"));
  EXPECT_GT(clip().progress, before);
  ASSERT_TRUE(Runner::framesUntil([&] { return clip().moving == 0; }, 100));
  EXPECT_EQ(clip().position, 2);
  EXPECT_EQ(clipAt(), b);
  EXPECT_TRUE(shown("02_08_az_flower_05"));
  EXPECT_FALSE(shown("02_08_az_bottle_03"));

  // Back to place 1, the slide paused while another room is current.
  ASSERT_TRUE(Runner::clickObject("02_08_az_clip"));
  Runner::frames(10);
  OptionServices::setVarI("cur_room", 5);
  const float paused = clip().progress;
  const Ogre::Vector3 pausedAt = clipAt();
  Runner::frames(60);
  EXPECT_EQ(clip().progress, paused);
  EXPECT_EQ(clipAt(), pausedAt);
  EXPECT_EQ(clip().moving, 1);
  OptionServices::setVarI("cur_room", 8);
  ASSERT_TRUE(Runner::framesUntil([&] { return clip().moving == 0; }, 100));
  EXPECT_EQ(clip().position, 1);
  EXPECT_EQ(clipAt(), a);
  EXPECT_TRUE(shown("02_08_az_bottle_03"));
  EXPECT_FALSE(shown("02_08_az_flower_05"));

  // Once the flower was taken, its place shows neither zone.
  OptionServices::setVarI("02_08_az_flower_05", 1);
  ASSERT_TRUE(Runner::clickObject("02_08_az_clip"));
  ASSERT_TRUE(Runner::framesUntil([&] { return clip().moving == 0; }, 100));
  EXPECT_EQ(clip().position, 2);
  EXPECT_FALSE(shown("02_08_az_flower_05"));
  EXPECT_FALSE(shown("02_08_az_bottle_03"));
}

TEST_F(Loc2Zones, ZonesShowTheZoneCursorByTheSparkleAndGiveTheNormalOneBack) {
  struct Case {
    const char* zone;
    int room, sparkle;
  };
  const Case cases[] = {{"02_05_az_to06", 5, 1}, {"02_05_az_to06", 5, 0}, {"02_08_az_clip", 8, 1},
                        {"02_08_az_clip", 8, 0}, {"02_08_az_bottle_03", 8, 1}, {"02_08_az_bottle_03", 8, 0}};
  auto pointerAway = [] {
    ASSERT_TRUE(Runner::pointerTo(0.95f, 0.05f));
    Runner::frames(2);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " sparkle " + std::to_string(c.sparkle));
    enter(c.room);
    show(c.zone);
    OptionServices::setVarI("az_sparkle", c.sparkle);
    const tb::CursorSwitches sw = tb::hoverZone(c.zone, pointerAway);
    // The zone cursor hides the normal one.
    EXPECT_EQ(sw.offOnFocus, c.sparkle);
    EXPECT_EQ(sw.onOnLeave, 1);
  }
  OptionServices::setVarI("az_sparkle", 1);
}

}  // namespace

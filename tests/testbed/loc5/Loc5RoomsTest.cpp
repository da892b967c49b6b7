// Location 5's rooms that play by themselves and the car ride of room 20, on the game folder
// in the test process at 50 frames a second of game clock: the traffic lights of room 01, the
// depth switches of rooms 04 and 08, the intercom of room 15, the engine room 31 and the ride.
// The game interface, the sound player, the dialog player and the loader are stand-ins that
// record what they hear (the test answers for the dialog player); the engines are boxes of
// the start scene. Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "LocStart.h"
#include "TestSupport.h"
#include "ZoneCases.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "probes/Loc45.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreSkeletonManager.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

// Index by index the two lists name the same engine: the still object here and the running one in
// kRunning. The engine room's test starts from all running and expects them swapped.
const char* const kStill[] = {"05_04_engine_n_01", "05_05_engine_n_01", "05_05_engine_n_02", "05_05_engine_n_03",
                              "05_06_engine_n_01"};
const char* const kRunning[] = {"05_04_engine_a_01", "05_05_engine_a_01", "05_05_engine_a_02", "05_05_engine_a_03",
                                "05_06_engine_a_01"};

using tb::guy;
using tb::shown;
int group(const std::string& name) { return Runner::object(name)->entity->getRenderQueueGroup(); }
// A missing object and one with no linked animation both give the empty string, so comparing with
// "" checks that no drive has been linked.
std::string drive(const std::string& name) {
  CGameObject* o = Runner::object(name);
  return o && o->linkedAnimation ? o->linkedAnimation->getAnimationName() : "";
}
std::string boxes() {
  std::string s;
  // The inner loop chooses between two arrays, which compiles only while both have the same
  // length. An engine added to one list has to be added to the other.
  for (const char* list : {"still", "running"})
    for (const char* name : std::string(list) == "still" ? kStill : kRunning) s += tb::boxNode(name);
  return s;
}

// All tests share one running game, so variables, object states and the counts of heard messages
// carry over from test to test. Several expectations are totals since the start, such as the
// second and third 5024 of the later rides, so the tests need their written order and cannot be
// run singly or shuffled.
class Loc5Rooms : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The directory pointer doubles as the mark that the game is already running: a second set-up
    // in the same process must not start it again.
    if (s_dir) return;
    s_dir = &kt::programDir("loc5_rooms");
    Runner::startOn("loc1", s_dir->path(), tb::locStartVars(5, 1, 0),
                    tb::standIn("00_game_interface") + tb::standIn("00_movies") + tb::standIn("02_dialogs") +
                        tb::standIn("00_loader") + boxes());
    Runner::frames(3);
  }
  static kt::TempDir* s_dir;
};
kt::TempDir* Loc5Rooms::s_dir = nullptr;

TEST_F(Loc5Rooms, TrafficLightsRunTheirPatternsAndFreezeOutsideTheirRoom) {
  // Lamp bits of the 30 steps of 250 ms each.
  const int pattern[30] = {31, 30, 31, 30, 31, 30, 28, 24, 16, 0, 31, 0, 31, 0, 31,
                           0,  31, 0,  31, 0,  0,  0,  0,  0,  0, 0,  0, 0,  0, 0};
  const auto step = [] { return readout::trafficLight("05_01_cp1").value().step; };
  const readout::TrafficLight inverse = readout::trafficLight("05_01_cp2").value();
  ASSERT_EQ(inverse.lamps.size(), 5u);
  // The light without a third lamp parameter has no third lamp, not the second's again.
  EXPECT_EQ(inverse.lamps[2], 0);
  EXPECT_NE(inverse.lamps[3], 0);
  OptionServices::setVarI("cur_room", 1);
  // Lit beforehand, so that finding it still lit after a whole cycle proves that the inverse light
  // never touched it.
  ObjectServices::setVisible(Runner::handle("05_01_lampb3"), 1);
  // The limit is in frames: 30 of 20 ms make 600 ms, enough for one step of 250 ms. A failed
  // ASSERT leaves only this lambda, not the test.
  auto nextStep = [&] {
    const int from = step();
    ASSERT_GE(tb::msUntil([&] { return step() != from; }, 30), 0);
  };
  // Thirty steps pass through the whole pattern once from whichever step the test starts at, so
  // both totals are independent of the start.
  int signalOn = 0, darkSteps = 0;
  for (int n = 0; n < 30; ++n) {
    nextStep();
    const int s = step();
    for (int i = 0; i < 5; ++i) {
      // Bit 0 is lamp 1. Step 6 holds 28, binary 11100: lamps 1 and 2 are dark, 3 to 5 lit.
      const bool bit = (pattern[s] >> i) & 1;
      EXPECT_EQ(shown("05_01_lamp" + std::to_string(i + 1)), bit) << "step " << s << " lamp " << i + 1;
      if (i != 2) {
        EXPECT_EQ(shown("05_01_lampb" + std::to_string(i + 1)), !bit) << "step " << s << " lamp " << i + 1;
      }
    }
    if (pattern[s] == 0 && shown("05_01_lampb1") && shown("05_01_lampb5")) ++darkSteps;
    signalOn += shown("05_01_svetofor1");
  }
  EXPECT_TRUE(shown("05_01_lampb3")) << "a lamp no parameter names is left alone";
  EXPECT_EQ(darkSteps, 16) << "the inverse light is lit through the dark steps";
  // The cycle of 30 steps lasts 7.5 s, which is five periods of 1.5 s with three lit steps in
  // each: 15.
  EXPECT_EQ(signalOn, 15) << "the signal is lit 0.75 s of every 1.5 s";
  // Elsewhere the lamps keep their state while the pattern counts on.
  OptionServices::setVarI("cur_room", 2);
  const int frozenAt = step();
  bool frozen[5];
  for (int i = 0; i < 5; ++i) frozen[i] = shown("05_01_lamp" + std::to_string(i + 1));
  for (int n = 0; n < 7; ++n) nextStep();
  // The step wraps at 30: frozen at 25, seven more steps lead to 2.
  EXPECT_EQ(step(), (frozenAt + 7) % 30);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(shown("05_01_lamp" + std::to_string(i + 1)), frozen[i]) << i + 1;
  OptionServices::setVarI("cur_room", 1);
  nextStep();
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(shown("05_01_lamp" + std::to_string(i + 1)), ((pattern[step()] >> i) & 1) != 0) << i + 1;
}

TEST_F(Loc5Rooms, DepthSwitchesSetTheGroupsOfTheHerosSideOnTheFirstTickThenOnlyOnACrossing) {
  struct Case {
    int room;
    float x;
    std::vector<std::pair<const char*, int>> groups;
  };
  const std::vector<std::pair<const char*, int>> room4Beyond = {
      {"05_04_middle", 3}, {"05_04_engine_a_01", 4}, {"05_04_engine_n_01", 4}};
  // Ogre draws lower queue groups first. On this side the pieces come late in the frame, on the
  // other early, and both times the engine's group is one above the middle's.
  const std::vector<std::pair<const char*, int>> room4Before = {
      {"05_04_middle", 80}, {"05_04_engine_a_01", 81}, {"05_04_engine_n_01", 81}};
  // In order: the first entry of each room on the side the switch starts from, then moves.
  const Case cases[] = {
      {4, 120, room4Beyond},
      {4, 90, room4Before},
      {4, 90.5f, room4Beyond},
      {4, -50, room4Before},
      {8, 55, {{"05_08_middle1", 80}, {"05_08_middle2", 1}}},
      {8, 54.5f, {{"05_08_middle1", 1}, {"05_08_middle2", 1}}},
      {8, 70, {{"05_08_middle1", 80}, {"05_08_middle2", 80}}},
      {8, 69.5f, {{"05_08_middle1", 80}, {"05_08_middle2", 1}}},
  };
  // The borders are tested half a unit apart. In room 4, 90 still belongs to the lower side; in
  // room 8, 55 and 70 already belong to the upper one. Room 8 has two independent borders, one for
  // each middle piece.
  for (const Case& c : cases) {
    guy().place(Ogre::Vector3(c.x, -200, 0), Ogre::Vector3::ZERO);
    OptionServices::setVarI("cur_room", c.room);
    Runner::frames(2);
    for (const auto& [name, want] : c.groups) EXPECT_EQ(group(name), want) << name << " at x " << c.x;
  }
  // Staying on one side sets nothing again; in another room a crossing changes nothing.
  Runner::object("05_08_middle1")->entity->setRenderQueueGroup(60);
  // The group 60 is one that no case expects, so a repeated setting would show. Going from 69.5 to
  // 100 crosses the second piece's border but not the first's, which must therefore keep its 60.
  guy().place(Ogre::Vector3(100, -200, 0), Ogre::Vector3::ZERO);
  Runner::frames(2);
  EXPECT_EQ(group("05_08_middle1"), 60);
  // At x 0 the hero is beyond both borders of room 8, but the room is now 4, so 60 and 80 must
  // both stay.
  OptionServices::setVarI("cur_room", 4);
  guy().place(Ogre::Vector3(0, -200, 0), Ogre::Vector3::ZERO);
  Runner::frames(2);
  EXPECT_EQ(group("05_08_middle1"), 60);
  EXPECT_EQ(group("05_08_middle2"), 80);
}

TEST_F(Loc5Rooms, IntercomBlinksFourTimesThenAnswersOnce) {
  ObjectServices::setVisible(Runner::handle("05_15_domofon_l"), 0);
  Runner::notify("05_15_domofon", 151, "00_game_interface");
  Runner::frames(2);
  EXPECT_EQ(heard("00_movies", 5001, "05_15_domofon"), 1);
  int ons = 0;
  bool was = false;
  // The condition is also the counter: it remembers the lamp's last state and counts only changes
  // from dark to lit, not the frames it stays lit.
  const int answered = tb::msUntil(
      [&] {
        const bool now = shown("05_15_domofon_l");
        if (now && !was) ++ons;
        was = now;
        return heard("00_game_interface", 151, "05_15_domofon") == 1;
      },
      300);
  // Eight messages of 500 ms; each repeat of the timer may start up to a frame late.
  EXPECT_GE(answered, 3960);
  // The two frames run before the measurement take 40 ms off the lower bound, 4000 - 40 = 3960.
  // The upper one is 4000 + 160 + 40 = 4200.
  EXPECT_LE(answered, 4000 + 8 * 20 + 40);
  EXPECT_EQ(ons, 4);
  EXPECT_FALSE(shown("05_15_domofon_l"));
  // 60 frames are 1200 ms, over two periods of the 500 ms timer, so a further answer would have
  // time to arrive.
  Runner::frames(60);
  EXPECT_EQ(heard("00_game_interface", 151, "05_15_domofon"), 1);
}

// A second ring while it blinks starts a second timer: both raise the one count, so the
// answer comes after half the time and once more when both timers have run out.
TEST_F(Loc5Rooms, IntercomRungAgainWhileItBlinksAnswersTwice) {
  const int before = heard("00_game_interface", 151, "05_15_domofon");
  Runner::notify("05_15_domofon", 151, "00_game_interface");
  Runner::frames(5);
  Runner::notify("05_15_domofon", 151, "00_game_interface");
  // Counted from the second ring, the first timer's messages come near 400, 900, 1400 and 1900 ms
  // and the second's near 500, 1000, 1500 and 2000. The eighth of them all brings the answer.
  const int first =
      tb::msUntil([before] { return heard("00_game_interface", 151, "05_15_domofon") == before + 1; }, 300);
  EXPECT_GE(first, 1900);
  EXPECT_LE(first, 2000 + 8 * 20 + 40);
  const int second =
      tb::msUntil([before] { return heard("00_game_interface", 151, "05_15_domofon") == before + 2; }, 300);
  EXPECT_GE(second, 1900);
  EXPECT_LE(second, 2000 + 8 * 20 + 40);
  Runner::frames(60);
  EXPECT_EQ(heard("00_game_interface", 151, "05_15_domofon"), before + 2);
  // One ring from the previous test and two from this one.
  EXPECT_EQ(heard("00_movies", 5001, "05_15_domofon"), 3);
}

TEST_F(Loc5Rooms, EngineRoomStopsTheFiveEnginesAndCountsOnce) {
  // The opposite of the expected result is set first, so the checks cannot pass on a state left by
  // an earlier test.
  for (const char* name : kStill) ObjectServices::setVisible(Runner::handle(name), 0);
  for (const char* name : kRunning) ObjectServices::setVisible(Runner::handle(name), 1);
  Runner::notify("05_31_base", 151, "00_game_interface");
  Runner::frame();
  for (const char* name : kStill) EXPECT_TRUE(shown(name)) << name;
  for (const char* name : kRunning) EXPECT_FALSE(shown(name)) << name;
  EXPECT_NEAR(tb::msUntil([] { return heard("00_game_interface", 777, "05_31_base") == 1; }, 30), 100, 40);
  Runner::frames(20);
  EXPECT_EQ(heard("00_game_interface", 777, "05_31_base"), 1);
}

// The ride up to its first dialog; the time from the entry to it.
int rideToFirstDialog() {
  Runner::notify("05_20_bk", 100, "01_cam_move");
  Runner::frame();
  // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
  // value.
  EXPECT_EQ(Runner::var("game_progress"), 80);
  const int started = tb::msUntil([] { return drive("05_20_moveobj1") == "06_1"; }, 100);
  // The frame already run is added: 20 ms and a measured 980 make the expected 1000.
  EXPECT_NEAR(20 + started, 1000, 40);
  EXPECT_EQ(drive("05_20_moveobj2"), "06_1");
  EXPECT_TRUE(shown("05_20_moveobj1"));
  EXPECT_TRUE(shown("05_20_moveobj2"));
  return 20 + started;
}

TEST_F(Loc5Rooms, RideWaitsForBothDialogsAndLoadsLocation2AtTheEndOfTheCarsSecondDrive) {
  // Ends of dialogs that arrive before the ride must not be remembered, or the ride would later
  // skip its waits.
  for (int stray : {5024, 5025, 7777}) Runner::notify("05_20_bk", stray, "02_dialogs");
  Runner::frames(10);
  EXPECT_EQ(drive("05_20_moveobj3"), "") << "no ride runs yet";
  EXPECT_FALSE(shown("05_20_moveobj1"));
  rideToFirstDialog();
  EXPECT_NEAR(tb::msUntil([] { return !shown("05_20_moveobj2"); }, 100), 1000, 60);
  // Each wait starts where the last one ended, so the first car goes about two seconds after the
  // drives began.
  EXPECT_NEAR(tb::msUntil([] { return !shown("05_20_moveobj1"); }, 100), 1000, 60);
  Runner::frame();
  EXPECT_EQ(heard("00_movies", 7004, "05_20_bk"), 1);
  EXPECT_NEAR(tb::msUntil([] { return heard("02_dialogs", 5024, "05_20_bk") == 1; }, 100), 1000, 60);
  Runner::frames(50);
  EXPECT_EQ(drive("05_20_moveobj3"), "") << "the third car waits for the dialog";
  Runner::notify("05_20_bk", 5024, "02_dialogs");
  Runner::frame();
  EXPECT_EQ(drive("05_20_moveobj3"), "06_1");
  EXPECT_NEAR(tb::msUntil([] { return heard("00_movies", 7005, "05_20_bk") == 1; }, 100), 600, 60);
  EXPECT_NEAR(tb::msUntil([] { return heard("02_dialogs", 5025, "05_20_bk") == 1; }, 100), 900, 60);
  Runner::frames(50);
  EXPECT_FALSE(shown("05_20_moveobj1")) << "the second half waits for the second dialog";
  Runner::notify("05_20_bk", 5025, "02_dialogs");
  const int second = tb::msUntil([] { return drive("05_20_moveobj1") == "06_2"; }, 100);
  EXPECT_NEAR(second, 1000, 60);
  EXPECT_EQ(drive("05_20_moveobj3"), "06_2");
  EXPECT_TRUE(shown("05_20_moveobj1"));
  // A total for the whole run: this must be the first ride to reach its load.
  EXPECT_EQ(heard("00_loader", 1002), 0);
  EXPECT_NEAR(tb::msUntil([] { return heard("00_loader", 1002) == 1; }, 250), 3000, 80);
  EXPECT_EQ(heard("00_loader", 1002, "05_20_bk"), 0) << "the load is asked with no sender";
  for (int sound : {7001, 7002, 7005, 7006, 6006, 6008, 6010})
    EXPECT_EQ(heard("00_movies", sound, "05_20_bk"), 2) << sound;
  EXPECT_EQ(heard("00_movies", 7003, "05_20_bk"), 1);
}

TEST_F(Loc5Rooms, SecondDialogEndingBeforeTheMotorsTimerStillLeadsToTheLoad) {
  const int loads = heard("00_loader", 1002), motor = heard("00_movies", 7005, "05_20_bk");
  rideToFirstDialog();
  ASSERT_GE(tb::msUntil([] { return heard("02_dialogs", 5024, "05_20_bk") == 2; }, 200), 0);
  Runner::notify("05_20_bk", 5024, "02_dialogs");
  Runner::frame();
  // Sent one frame after the first dialog's end, well before the motor sound that follows the
  // third car's start by about 600 ms.
  Runner::notify("05_20_bk", 5025, "02_dialogs");
  EXPECT_GE(tb::msUntil([] { return drive("05_20_moveobj1") == "06_2"; }, 100), 0);
  EXPECT_GE(tb::msUntil([loads] { return heard("00_loader", 1002) == loads + 1; }, 250), 0);
  EXPECT_EQ(heard("00_movies", 7005, "05_20_bk"), motor + 2);
}

TEST_F(Loc5Rooms, RideWhoseLastDriveCannotStartLoadsAtOnce) {
  const char* file = "01_20_moveobj1_06_2.skeleton";
  // The skeleton is dropped from Ogre's memory as well as from the disk, since a loaded copy would
  // still let the drive start. The file stays deleted for the rest of the run, so a test needing a
  // complete ride has to come earlier.
  Ogre::SkeletonManager::getSingleton().remove(file, "General");
  ASSERT_EQ(std::remove((s_dir->path() + "/" + file).c_str()), 0);
  const int loads = heard("00_loader", 1002), talks = heard("02_dialogs", 5025, "05_20_bk");
  rideToFirstDialog();
  ASSERT_GE(tb::msUntil([] { return heard("02_dialogs", 5024, "05_20_bk") == 3; }, 200), 0);
  Runner::notify("05_20_bk", 5024, "02_dialogs");
  ASSERT_GE(tb::msUntil([talks] { return heard("02_dialogs", 5025, "05_20_bk") == talks + 1; }, 200), 0);
  Runner::notify("05_20_bk", 5025, "02_dialogs");
  // Only the second's wait before the last drive remains; the 3000 ms of the drive itself fall
  // away.
  EXPECT_NEAR(tb::msUntil([loads] { return heard("00_loader", 1002) == loads + 1; }, 100), 1000, 60);
  EXPECT_EQ(tb::occurrences(Runner::log(), "WARNING: 05_20_bk: 06_2 of 01_20_moveobj1_06_2.skeleton did not start"), 1);
  EXPECT_EQ(tb::occurrences(Runner::log(), "Exception in script"), 0);
}

}  // namespace

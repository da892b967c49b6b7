// Room 02_01 on the fixture of location 2, in the test process at 50 frames a second of
// game clock: the crane's story and arm, the device's walk to the ropes puzzle and the
// raven with the gear on its head, driven as the scenario drives them (notifies through the
// real queue) and clicked by real release messages. The game interface, the sound player,
// the camera manager, the comment object and the relays are stand-ins that record, in order,
// what they hear; the gear is its own relay. Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "Loc2Story.h"
#include "SceneWithout.h"
#include "objects/Hero.h"
#include "probes/Loc23.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using loc2::expectHeard;
using loc2::heardSince;
using loc2::mark;
using loc2::release;
using loc2::shown;
using Runner = tb::GameRunner;
using Heard = std::map<std::string, std::vector<std::string>>;

const std::vector<std::string> kReceivers = {"00_game_interface", "00_movies",     "01_cam_move",
                                             "02_perscomments",   "02_01_delnoga", "02_01_delbusi"};

using tb::guy;
readout::CraneArm crane() { return readout::craneArm().value_or(readout::CraneArm{-1, true, -1}); }
readout::RavenAnims raven() { return readout::ravenAnims().value_or(readout::RavenAnims{}); }
// The crane's arm come to rest: below step 4 a swing's end starts no next one.
void craneToRest() {
  OptionServices::setVarI("02_01_crane", 0);
  ASSERT_TRUE(Runner::framesUntil([] { return !crane().swinging && crane().busy == 0; }, 400)) << "the swing ends";
}

void hold(int item) { OptionServices::setVarI("current_item", item); }
// The hero at rest in the room's middle, no walk running.
void heroAtRest() {
  guy().place(Ogre::Vector3(0, 0, 0), Ogre::Vector3::ZERO);
  Runner::frames(1);
}

class Room0201 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { loc2::startOnce("loc2_room01", 1, 25, kReceivers); }
  void SetUp() override {
    ObjectServices::seedRandomValue(ObjectServices::kFixedRandomSeed);
    // The crane at rest: no arm that works on its own.
    craneToRest();
    hold(0);
    heroAtRest();
  }
  void TearDown() override { hold(0); }
};

TEST_F(Room0201, TheCraneAnswersByItsStateTheItemAndARunningArm) {
  struct Case {
    int state, item, armBusy;
    Heard heard;
    int stateAfter, armBusyAfter;
    bool walks;
  };
  const std::string z = " from 02_01_az_crane";
  const Case cases[] = {
      {0, 0, 0, {{"00_game_interface", {"151" + z}}}, 1, 0, false},
      {0, 119, 0, {{"02_perscomments", {"random" + z}}}, 0, 0, false},
      {1, 119, 0, {{"00_game_interface", {"152" + z}}, {"01_cam_move", {"81101" + z}}}, 2, 0, true},
      {1, 0, 0, {{"02_perscomments", {"2004" + z}}}, 1, 0, false},
      {1, 123, 0, {{"02_perscomments", {"random" + z}}}, 1, 0, false},
      {2, 123, 0, {{"00_movies", {"2010" + z}}, {"00_game_interface", {"153" + z}}}, 3, 0, true},
      {2, 0, 0, {{"02_perscomments", {"2003" + z}}}, 2, 0, false},
      {2, 124, 0, {{"02_perscomments", {"random" + z}}}, 2, 0, false},
      {3, 0, 0, {{"00_movies", {"2006" + z}}, {"02_perscomments", {"2030" + z}}}, 3, 1, false},
      {3, 0, 1, {}, 3, 1, false},
      {3, 121, 1, {}, 3, 1, false},
      {3, 121, 0, {{"02_perscomments", {"random" + z}}}, 3, 0, false},
      {3, 124, 0, {{"02_01_delnoga", {"100 from none"}}, {"00_movies", {"2009" + z, "2006" + z}}}, 4, 0, false},
      // The leg fixed while a plain click's swing runs: the swing goes on, the crane stays free.
      {3, 124, 1, {{"02_01_delnoga", {"100 from none"}}, {"00_movies", {"2009" + z}}}, 4, 0, false},
      {4, 0, 0, {}, 4, 0, false},
      {4, 121, 0, {{"02_perscomments", {"random" + z}}}, 4, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.state) + " item " + std::to_string(c.item) + " busy " +
                 std::to_string(c.armBusy));
    heroAtRest();
    craneToRest();
    OptionServices::setVarI("02_01_crane", c.state);
    if (c.armBusy) {
      // A plain click's swing runs.
      hold(0);
      release("02_01_az_crane");
      ASSERT_EQ(crane().busy, 1);
      heroAtRest();
    }
    ASSERT_EQ(crane().busy, c.armBusy);
    ASSERT_EQ(crane().scenarioWaits, 0);
    ObjectServices::setVisible(Runner::handle("02_01_leg1"), 0);
    hold(c.item);
    const size_t from = mark();
    release("02_01_az_crane");
    expectHeard(from, kReceivers, c.heard);
    EXPECT_EQ(Runner::var("02_01_crane"), c.stateAfter);
    EXPECT_EQ(crane().busy, c.armBusyAfter);
    EXPECT_EQ(!guy().path.empty() && loc2::walksToward(guy().path, Ogre::Vector3(685, -125, 0)), c.walks);
    EXPECT_EQ(shown("02_01_leg1"), c.stateAfter == 4 && c.state == 3);
  }
}

TEST_F(Room0201, TheStoryRunsAsTheScenarioDrivesItAndTheArmAnswersHalfASecondAfterItStarts) {
  const std::string z = " from 02_01_az_crane";
  OptionServices::setVarI("02_01_crane", 0);
  ASSERT_FALSE(crane().swinging);
  ASSERT_EQ(crane().busy, 0);
  size_t from = mark();
  release("02_01_az_crane");
  hold(119);
  release("02_01_az_crane");
  hold(123);
  release("02_01_az_crane");
  expectHeard(from, kReceivers,
              {{"00_game_interface", {"151" + z, "152" + z, "153" + z}},
               {"01_cam_move", {"81101" + z}},
               {"00_movies", {"2010" + z}}});
  ASSERT_EQ(Runner::var("02_01_crane"), 3);

  // The scenario's 154: the arm swings and 154 goes back 500 ms after it started.
  hold(0);
  from = mark();
  Runner::notify("02_01_az_crane", 154, "00_game_interface");
  Runner::frame();
  ASSERT_TRUE(crane().swinging) << "the arm swings";
  const int ms = tb::msUntil([&] { return !heardSince(from, "00_game_interface").empty(); }, 100);
  EXPECT_NEAR(ms, 500, 2 * 20);
  expectHeard(from, kReceivers, {{"00_game_interface", {"154" + z}}, {"00_movies", {"2006" + z}}});
  ASSERT_TRUE(Runner::framesUntil([] { return crane().busy == 0; }, 300)) << "the swing ends";

  // A plain click: the swing and 2030; plain clicks wait for its end, the leg does not.
  from = mark();
  release("02_01_az_crane");
  release("02_01_az_crane");
  expectHeard(from, kReceivers, {{"00_movies", {"2006" + z}}, {"02_perscomments", {"2030" + z}}});
  hold(124);
  release("02_01_az_crane");
  EXPECT_EQ(Runner::var("02_01_crane"), 4);
  EXPECT_EQ(heardSince(from, "02_01_delnoga"), std::vector<std::string>{"100 from none"});
  hold(121);
  from = mark();
  release("02_01_az_crane");
  expectHeard(from, kReceivers, {{"02_perscomments", {"random" + z}}});
  // From now on the arm starts again at each end of its swing.
  from = mark();
  ASSERT_TRUE(Runner::framesUntil([&] { return heardSince(from, "00_movies").size() >= 2; }, 400));
  EXPECT_TRUE(crane().swinging);
  EXPECT_EQ(crane().busy, 0);
}

TEST_F(Room0201, TheRoomEntryHidesTheWaysOutAfterTheCloseUpAndShowsThemFromAnotherRoom) {
  const char* ways[] = {"02_01_wp_01", "02_01_az_to02", "02_01_az_to04"};
  struct Case {
    int prevRoom, progress;
    bool shownBefore, shownAfter;
  };
  const Case cases[] = {
      {31, 30, true, false},
      {11, 30, false, true},
      {31, 80, true, false},
      {11, 80, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("from room " + std::to_string(c.prevRoom) + " at " + std::to_string(c.progress));
    for (const char* w : ways) ObjectServices::setVisible(Runner::handle(w), c.shownBefore ? 1 : 0);
    OptionServices::setVarI("prev_room", c.prevRoom);
    OptionServices::setVarI("game_progress", c.progress);
    Runner::notify("02_01_az_crane", 100, "01_cam_move");
    Runner::frames(2);
    for (const char* w : ways) EXPECT_EQ(shown(w), c.shownAfter) << w;
  }
  for (const char* w : ways) ObjectServices::setVisible(Runner::handle(w), 1);
  OptionServices::setVarI("game_progress", 25);
}

TEST_F(Room0201, LoadedWithTheLegOnTheArmWorks) {
  const std::string z = " from 02_01_az_crane";
  OptionServices::setVarI("02_01_crane", 4);
  ObjectServices::setVisible(Runner::handle("02_01_leg1"), 0);
  ASSERT_FALSE(crane().swinging);
  size_t from = mark();
  loc2::recreate("02_01_az_crane");
  EXPECT_TRUE(shown("02_01_leg1"));
  EXPECT_TRUE(crane().swinging);
  EXPECT_EQ(loc2::enabledAnimations("02_01_cranehnd01"), std::set<std::string>{"02"});
  EXPECT_EQ(loc2::enabledAnimations("02_01_cranearm01"), std::set<std::string>{"01"});
  // Each end of the swing starts the next one.
  ASSERT_TRUE(Runner::framesUntil([&] { return heardSince(from, "00_movies").size() >= 3; }, 600));
  EXPECT_EQ(heardSince(from, "00_movies"), (std::vector<std::string>{"2006" + z, "2006" + z, "2006" + z}));
  EXPECT_EQ(crane().busy, 0);
}

TEST_F(Room0201, TheDeviceTellsTheScenarioAndWalksTheHeroToThePuzzle) {
  const std::string z = " from 02_01_az_dev1";
  struct Case {
    int progress, item;
    bool byPassage;  // the passage's 99 in place of a click
    Heard heard;
  };
  const Case cases[] = {
      {26, 0, true, {{"00_game_interface", {"161" + z}}}},
      {26, 0, false, {{"00_game_interface", {"161" + z}}}},
      {25, 0, false, {{"02_perscomments", {"2008" + z}}}},
      {27, 0, false, {}},
      {26, 123, false, {{"02_perscomments", {"random" + z}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("progress " + std::to_string(c.progress) + " item " + std::to_string(c.item));
    OptionServices::setVarI("game_progress", c.progress);
    hold(c.item);
    const size_t from = mark();
    if (c.byPassage) {
      Runner::notify("02_01_az_dev1", 99, "02_01_az_to05");
      Runner::frames(2);
    } else {
      release("02_01_az_dev1");
    }
    expectHeard(from, kReceivers, c.heard);
  }
  hold(0);

  // The scenario's 162: the walk, 162 at once, the camera move only on the hero's arrival.
  size_t from = mark();
  Runner::notify("02_01_az_dev1", 162, "00_game_interface");
  Runner::frames(2);
  EXPECT_EQ(heardSince(from, "00_game_interface"), std::vector<std::string>{"162" + z});
  EXPECT_TRUE(heardSince(from, "01_cam_move").empty());
  ASSERT_FALSE(guy().path.empty());
  EXPECT_TRUE(loc2::walksToward(guy().path, Ogre::Vector3(-200, 985, 194)));
  ASSERT_TRUE(Runner::framesUntil([&] { return !heardSince(from, "01_cam_move").empty(); }, 1500));
  EXPECT_EQ(heardSince(from, "01_cam_move"), std::vector<std::string>{"81201" + z});
  EXPECT_LT(guy().node->getPosition().distance(Ogre::Vector3(-200, 985, 194)), 30.0f) << "he has arrived";

  // Without its walk mesh the device runs the arrival at once: the mesh taken out of the
  // scene for the rest of the suite (the tests after this one walk on the other), and the
  // device loaded again in a scene without it.
  heroAtRest();
  loc2::recreateWithout("02_01_wp_02", "02_01_az_dev1");
  from = mark();
  Runner::notify("02_01_az_dev1", 162, "00_game_interface");
  Runner::frames(2);
  EXPECT_EQ(heardSince(from, "01_cam_move"), std::vector<std::string>{"81201" + z});
  EXPECT_EQ(heardSince(from, "00_game_interface"), std::vector<std::string>{"162" + z});
  EXPECT_NE(Runner::log().find("02_01_az_dev1: no walk mesh", from), std::string::npos);
}

TEST_F(Room0201, TheRavenWakesIdlesFliesOffAndItsGearFallsIntoTheInventory) {
  const std::string z = " from 02_01_az_raven";
  OptionServices::setVarI("02_01_raven", 0);
  // The first look: a walk, and 151.
  size_t from = mark();
  release("02_01_az_raven");
  expectHeard(from, kReceivers, {{"00_game_interface", {"151" + z}}});
  ASSERT_FALSE(guy().path.empty());
  EXPECT_TRUE(loc2::walksToward(guy().path, Ogre::Vector3(-90, -920, -167)));

  // The scenario's 152: "01", then after 7 s the idle and 152.
  heroAtRest();
  from = mark();
  Runner::notify("02_01_az_raven", 152, "00_game_interface");
  Runner::frame();
  const int ms = tb::msUntil([&] { return !heardSince(from, "00_game_interface").empty(); }, 500);
  EXPECT_NEAR(ms, 7000, 2 * 20);
  expectHeard(from, kReceivers, {{"00_game_interface", {"152" + z}}, {"00_movies", {"2007" + z}}});
  EXPECT_EQ(Runner::var("02_01_raven"), 1);
  EXPECT_TRUE(raven().idle);

  // Awake: an empty hand gives 2001 and no walk; item 120 the action's 153, then the relay.
  from = mark();
  release("02_01_az_raven");
  EXPECT_TRUE(guy().path.empty());
  hold(120);
  release("02_01_az_raven");
  hold(0);
  const size_t told = loc2::heardAt(from, "00_game_interface", "153" + z);
  const size_t relayed = loc2::heardAt(from, "02_01_delbusi", "100 from none");
  ASSERT_NE(told, std::string::npos);
  ASSERT_NE(relayed, std::string::npos);
  EXPECT_LT(told, relayed);
  expectHeard(from, {"02_perscomments"}, {{"02_perscomments", {"2001" + z}}});

  // The idle loop over 400 ends: a fidget never follows a fidget, and after an idle it comes 40
  // times in 100.
  heroAtRest();
  // The idles as they start, read from the animation services' log lines.
  const size_t loopFrom = mark();
  auto idles = [&] {
    std::string seq;
    const std::string log = Runner::log();
    const std::string head = "Play linked anim: skel:[02_01_raven_0";
    for (size_t at = log.find(head, loopFrom); at != std::string::npos; at = log.find(head, at + 1))
      seq += log[at + head.size()];
    return seq;
  };
  for (int frame = 0; idles().size() < 400; frame += 50) {
    ASSERT_LT(frame, 20000) << "the idle loop stopped after " << idles().size() << " ends";
    Runner::frames(50);
  }
  const std::string seq = idles();
  int afterIdle = 0, fidgetsAfterIdle = 0;
  char last = raven().lastWasFidget ? '4' : '2';
  for (size_t i = 0; i < seq.size(); ++i) {
    ASSERT_TRUE(seq[i] == '2' || seq[i] == '4') << seq;
    EXPECT_FALSE(last == '4' && seq[i] == '4') << "two fidgets in a row at " << i << ": " << seq;
    if (last == '2') {
      ++afterIdle;
      fidgetsAfterIdle += seq[i] == '4' ? 1 : 0;
    }
    last = seq[i];
  }
  EXPECT_EQ(loc2::enabledAnimations("02_01_raven"), std::set<std::string>{raven().lastWasFidget ? "04" : "02"});
  ASSERT_GT(afterIdle, 0);
  const double per100 = 100.0 * fidgetsAfterIdle / afterIdle;
  EXPECT_NEAR(per100, 40, 10) << seq;

  // The scenario's 154: the flight, the gear off the head and hidden, "02_28_busi" flying.
  from = mark();
  Runner::notify("02_01_az_raven", 154, "00_game_interface");
  Runner::frames(2);
  EXPECT_FALSE(raven().idle);
  EXPECT_TRUE(raven().flying);
  EXPECT_FALSE(shown("02_01_rgear"));
  EXPECT_TRUE(shown("02_28_busi"));
  EXPECT_EQ(loc2::enabledAnimations("02_01_raven"), std::set<std::string>{"03"});
  EXPECT_EQ(Runner::var("02_01_raven"), 2);
  ASSERT_TRUE(Runner::framesUntil([&] { return !heardSince(from, "00_game_interface").empty(); }, 500));
  Runner::frames(3);
  expectHeard(from, kReceivers, {{"00_game_interface", {"154" + z}}, {"00_movies", {"2008" + z}}});
  EXPECT_FALSE(shown("02_01_raven"));
  EXPECT_FALSE(shown("02_28_busi"));
  EXPECT_FALSE(raven().idle) << "the flight's end is no idle's end";
  EXPECT_FALSE(raven().flying);

  // The scenario's 155: the gear falls in room 28 and lands in room 01: 101 to its relay, then 155.
  from = mark();
  Runner::notify("02_01_az_raven", 155, "00_game_interface");
  Runner::frames(2);
  EXPECT_TRUE(shown("02_28_rgear_anim"));
  EXPECT_FALSE(shown("02_28_bk"));
  EXPECT_FALSE(shown("02_28_bk_svet"));
  ASSERT_TRUE(Runner::framesUntil([&] { return !heardSince(from, "00_game_interface").empty(); }, 500));
  // The gear carries its relay: the delivery of 101 to it.
  const size_t relay = Runner::log().find("Message 7 (101) in script 02_01_rgear", from);
  const size_t answer = loc2::heardAt(from, "00_game_interface", "155" + z);
  ASSERT_NE(relay, std::string::npos);
  EXPECT_LT(relay, answer);
  EXPECT_FALSE(shown("02_01_az_raven"));
  EXPECT_FALSE(shown("02_28_rgear_anim"));
  EXPECT_TRUE(Runner::object("02_01_rgear")->node->getPosition().positionEquals(
      Ogre::Vector3(-161.257f, -1205.148f, -179.139f), 0.01f));
  // The relay answers its 101 with the count.
  ASSERT_TRUE(Runner::framesUntil(
      [&] { return loc2::heardAt(from, "00_game_interface", "777 from 02_01_rgear") != std::string::npos; }, 50));

  // Flown off: an empty hand does nothing, an item gives a random comment.
  from = mark();
  release("02_01_az_raven");
  hold(121);
  release("02_01_az_raven");
  expectHeard(from, kReceivers, {{"02_perscomments", {"random" + z}}});
}

// An object whose entity the animation services cannot animate for the time of `run`: its
// linked animations do not start (end value 0).
void withoutEntity(const std::string& name, const std::function<void()>& run) {
  CGameObject* o = Runner::object(name);
  Ogre::Entity* entity = o->entity;
  o->entity = nullptr;
  run();
  o->entity = entity;
}

TEST_F(Room0201, AnArmThatCannotSwingBlocksNothingAndTheScenarioStillHearsIts154) {
  const std::string z = " from 02_01_az_crane";
  OptionServices::setVarI("02_01_crane", 3);
  withoutEntity("02_01_cranearm01", [&] {
    size_t from = mark();
    Runner::notify("02_01_az_crane", 154, "00_game_interface");
    Runner::frame();
    EXPECT_FALSE(crane().swinging);
    EXPECT_EQ(crane().busy, 0) << "no swing, nothing to wait for";
    const int ms = tb::msUntil([&] { return !heardSince(from, "00_game_interface").empty(); }, 100);
    EXPECT_NEAR(ms, 500, 2 * 20);
    EXPECT_EQ(heardSince(from, "00_game_interface"), std::vector<std::string>{"154" + z});
    // The next plain click is answered again.
    from = mark();
    release("02_01_az_crane");
    EXPECT_EQ(heardSince(from, "02_perscomments"), std::vector<std::string>{"2030" + z});
  });
}

TEST_F(Room0201, AFlightAndALandingThatCannotStartAreAnsweredAtOnce) {
  const std::string z = " from 02_01_az_raven";
  OptionServices::setVarI("02_01_raven", 1);
  ObjectServices::setVisible(Runner::handle("02_01_raven"), 1);
  ObjectServices::setVisible(Runner::handle("02_01_az_raven"), 1);
  withoutEntity("02_01_raven", [&] {
    const size_t from = mark();
    Runner::notify("02_01_az_raven", 154, "00_game_interface");
    Runner::frames(3);
    EXPECT_EQ(heardSince(from, "00_game_interface"), std::vector<std::string>{"154" + z});
    EXPECT_NE(Runner::log().find("the flight \"03\" did not start", from), std::string::npos);
    EXPECT_FALSE(raven().flying);
  });
  withoutEntity("02_28_rgear_anim", [&] {
    const size_t from = mark();
    Runner::notify("02_01_az_raven", 155, "00_game_interface");
    Runner::frames(3);
    // The gear's relay answers its 101 with the count.
    EXPECT_EQ(heardSince(from, "00_game_interface"), (std::vector<std::string>{"155" + z, "777 from 02_01_rgear"}));
    EXPECT_NE(Runner::log().find("Message 7 (101) in script 02_01_rgear", from), std::string::npos);
    EXPECT_FALSE(raven().gearFalling);
  });
  // Loaded again, the gear hangs on the raven's head bone once more.
  OptionServices::setVarI("02_01_raven", 0);
  const size_t from = mark();
  loc2::recreate("02_01_az_raven");
  EXPECT_EQ(Runner::log().find("attachObjToBone failed!", from), std::string::npos);
  EXPECT_EQ(Runner::object("02_01_raven")->entity->getAttachedObjects().size(), 1u);
}

TEST_F(Room0201, LoadedAgainTheRavenIdlesOrStaysAway) {
  struct Case {
    int state;
    bool idles, shown;
  };
  for (const Case& c : {Case{0, false, true}, Case{1, true, true}, Case{2, false, false}}) {
    SCOPED_TRACE("state " + std::to_string(c.state));
    for (const char* o : {"02_01_raven", "02_01_az_raven"}) ObjectServices::setVisible(Runner::handle(o), 1);
    OptionServices::setVarI("02_01_raven", c.state);
    // The idle the creation begins, read from the animation services' log line.
    const size_t from = mark();
    loc2::recreate("02_01_az_raven");
    EXPECT_EQ(Runner::log().find("Play linked anim: skel:[02_01_raven_02", from) != std::string::npos, c.idles);
    if (c.idles) {
      EXPECT_TRUE(raven().idle);
    }
    if (c.idles) {
      EXPECT_EQ(loc2::enabledAnimations("02_01_raven"), std::set<std::string>{"02"});
    }
    EXPECT_EQ(shown("02_01_raven"), c.shown);
    EXPECT_EQ(shown("02_01_az_raven"), c.shown);
    EXPECT_FALSE(shown("02_28_busi"));
    EXPECT_FALSE(shown("02_28_rgear_anim"));
  }
  OptionServices::setVarI("02_01_raven", 0);
}

}  // namespace

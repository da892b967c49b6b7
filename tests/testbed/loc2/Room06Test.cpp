// Rooms 02_06 and 02_09 on the fixture of location 2, in the test process at 50 frames a
// second of game clock: the fireplace's potion, the father's and the bride's door's zones
// and the father's poses, driven as the scenario drives them (notifies through the real
// queue) and clicked by real release messages. The game interface, the sound player, the
// comment object, the relays and the delete objects are stand-ins that record, in order,
// what they hear; the smoke is a real particle system and the persons real animated objects.
#include "GameRunner.h"
#include "Loc2Story.h"
#include "SceneWithout.h"
#include "app/GameApp.h"
#include "objects/Hero.h"
#include "services/EffectServices.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using loc2::expectHeard;
using loc2::heardAt;
using loc2::heardSince;
using loc2::mark;
using loc2::release;
using loc2::shown;
using Runner = tb::GameRunner;
using Heard = std::map<std::string, std::vector<std::string>>;
using Names = std::set<std::string>;

// The same list starts the fixture and goes to expectHeard, so a receiver that a test is to watch
// must be added here first.
const std::vector<std::string> kReceivers = {"00_game_interface", "00_movies",       "02_perscomments",
                                             "02_06_delhelm",     "02_06_delwing",   "02_06_delroot",
                                             "02_06_delbottle",   "02_06_delflower", "02_06_zelje",
                                             "02_showingredients"};
// Ordered by item number, because the test indexes it with item - 126: 126 is the wing, 127 the
// root, 128 the bottle and 129 the flower. Reordering it would check the wrong variable.
const char* const kIngredientVars[] = {"02_06_az_kamin_wing", "02_06_az_kamin_root", "02_06_az_kamin_bottle",
                                       "02_06_az_kamin_flower"};

using tb::guy;
void hold(int item) { OptionServices::setVarI("current_item", item); }
// The tests read a non-empty path as proof that a click made the hero walk, so a path left from an
// earlier click has to be gone before the next one.
void heroAtRest() {
  guy().place(Ogre::Vector3(0, 0, 0), Ogre::Vector3::ZERO);
  Runner::frames(1);
}
// One disabled emitter is enough for false. Ogre's getParticleSystem throws for an unknown name,
// so this must not be called once the last test has destroyed the system.
bool smoking() {
  Ogre::ParticleSystem* ps = g_app.sceneMgr->getParticleSystem("02_06_green_smoke");
  for (unsigned short i = 0; i < ps->getNumEmitters(); ++i)
    if (!ps->getEmitter(i)->getEnabled()) return false;
  // A system without emitters skips the loop, and it must not count as smoking.
  return ps->getNumEmitters() > 0;
}
Ogre::Vector3 at(const std::string& name) { return Runner::object(name)->node->getPosition(); }
// Returns the z component alone; the tests compare it with the -179 and 151 that the scenes give
// the double.
float turnOf(const std::string& name) {
  vec3 r{0, 0, 0};
  ObjectServices::getObjRotation(Runner::handle(name), r);
  return r.z;
}

// The tests share one running game, and SetUp restores just the random seed, the held item and the
// hero. Story variables, visibility and removed objects carry over, so a test sets the variables
// it depends on. The last two tests take the father and then the smoke out of the scene, so they
// have to stay behind the tests that need them.
class Room0206 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { loc2::startOnce("loc2_room06", 6, 28, kReceivers); }
  void SetUp() override {
    ObjectServices::seedRandomValue(ObjectServices::kFixedRandomSeed);
    hold(0);
    heroAtRest();
  }
  // googletest runs this also after a failed ASSERT has left the test body early, so an item does
  // not stay in the hand for the next test.
  void TearDown() override { hold(0); }
};

// The rows read like one play-through, but each sets its whole starting state itself, so a row can
// be added or moved without regard to the one before.
TEST_F(Room0206, TheFireplaceTakesTheHelmetThenTheFourIngredients) {
  const std::string z = " from 02_06_az_kamin";
  struct Case {
    int progress, helmet, count, item;
    Heard heard;
    int countAfter, progressAfter;
    bool puff;
  };
  // The ingredients may come in any order: here 126, 128, 127, 129. What counts is how many are
  // in. At count 2 item 127 gives 3 and sound 2028; at count 3 item 129 gives 4, moves the
  // progress from 28 to 29 and sends 151 to the scenario in place of the sound.
  const Case cases[] = {
      {27, 0, 0, 0, {}, 0, 27, false},
      {27, 1, 0, 126, {{"02_perscomments", {"random" + z}}}, 0, 27, false},
      {28, 0, 0, 0, {{"02_perscomments", {"2023" + z}}}, 0, 28, false},
      // An ingredient before the helmet counts nothing.
      {28, 0, 0, 126, {{"02_perscomments", {"random" + z}}}, 0, 28, false},
      {28, 0, 0, 130, {{"02_06_delhelm", {"100" + z}}, {"02_perscomments", {"2024" + z}}}, 0, 28, false},
      {28, 1, 0, 0, {{"02_perscomments", {"2024" + z}}}, 0, 28, false},
      {28, 1, 0, 131, {{"02_perscomments", {"random" + z}}}, 0, 28, false},
      {28, 1, 0, 126, {{"02_06_delwing", {"100" + z}}, {"00_movies", {"2028" + z}}}, 1, 28, true},
      {28, 1, 1, 128, {{"02_06_delbottle", {"100" + z}}, {"00_movies", {"2028" + z}}}, 2, 28, true},
      {28, 1, 2, 127, {{"02_06_delroot", {"100" + z}}, {"00_movies", {"2028" + z}}}, 3, 28, true},
      {28, 1, 3, 129, {{"02_06_delflower", {"100" + z}}, {"00_game_interface", {"151" + z}}}, 4, 29, true},
      {29, 1, 4, 0, {}, 4, 29, false},
  };
  // The scene's smoke starts out still.
  EffectServices::setParticleEmitting("02_06_green_smoke", 0);
  for (const Case& c : cases) {
    SCOPED_TRACE("progress " + std::to_string(c.progress) + " helmet " + std::to_string(c.helmet) + " item " +
                 std::to_string(c.item));
    OptionServices::setVarI("game_progress", c.progress);
    OptionServices::setVarI("02_06_az_kamin_helm", c.helmet);
    OptionServices::setVarI("02_06_az_kamin_ingr", c.count);
    // The four flags are cleared even when the row starts at count 3, so the fourth ingredient is
    // recognised by the counter and not by the flags.
    for (const char* v : kIngredientVars) OptionServices::setVarI(v, 0);
    // The helmet's visibility follows the row's variable. In the row with item 130 it starts
    // hidden, so finding it shown afterwards is the click's doing.
    ObjectServices::setVisible(Runner::handle("02_06_helm1"), c.helmet);
    hold(c.item);
    const size_t from = mark();
    release("02_06_az_kamin");
    expectHeard(from, kReceivers, c.heard);
    EXPECT_EQ(Runner::var("02_06_az_kamin_ingr"), c.countAfter);
    EXPECT_EQ(Runner::var("game_progress"), c.progressAfter);
    // A taken ingredient sets its own flag, for example 128 - 126 = 2, the bottle. One refused,
    // because the helmet is missing or the progress is 27, leaves its flag at 0.
    if (c.item >= 126 && c.item <= 129) {
      EXPECT_EQ(Runner::var(kIngredientVars[c.item - 126]), c.puff ? 1 : 0);
    }
    if (c.item == 130 && c.progress == 28) {
      EXPECT_EQ(Runner::var("02_06_az_kamin_helm"), 1);
      EXPECT_TRUE(shown("02_06_helm1"));
    }
    EXPECT_EQ(smoking(), c.puff);
    // Waiting for the end also leaves the smoke still for the next row, which may expect no puff.
    if (c.puff) {
      // The release took three frames: the puff ends 250 ms after the click.
      const int ms = tb::msUntil([] { return !smoking(); }, 50);
      // The wait starts 3 * 20 = 60 ms after the click, so about 190 ms should be left; 150 to 230
      // pass.
      EXPECT_NEAR(ms + 3 * 20, 250, 2 * 20);
    }
  }
}

// Starts from a real fourth ingredient, so that its 250 ms puff is still running when the 152
// arrives. If the puff's end still switched the smoke off, the measured time would fall far short
// of 4000 ms.
TEST_F(Room0206, TheBrewKeepsTheSmokeOnForFourSecondsAndHandsOutThePotion) {
  const std::string z = " from 02_06_az_kamin";
  OptionServices::setVarI("game_progress", 28);
  OptionServices::setVarI("02_06_az_kamin_helm", 1);
  OptionServices::setVarI("02_06_az_kamin_ingr", 3);
  ObjectServices::setVisible(Runner::handle("02_06_helm1"), 1);
  // With the count at 3, any of the four ingredients completes the brew; the wing serves here.
  hold(126);
  release("02_06_az_kamin");
  hold(0);
  ASSERT_EQ(Runner::var("game_progress"), 29);
  ASSERT_TRUE(smoking());
  // The scenario's 152 while the puff runs: the puff's end no longer stops the smoke.
  const size_t from = mark();
  Runner::notify("02_06_az_kamin", 152, "00_game_interface");
  // The limit counts frames: 400 frames of 20 ms are 8 s, twice the expected time.
  const int ms = tb::msUntil([] { return !smoking(); }, 400);
  EXPECT_NEAR(ms, 4000, 2 * 20);
  // The answers travel through the queue, so they get a few more frames to arrive after the smoke
  // stops.
  Runner::frames(3);
  const size_t answer = heardAt(from, "00_game_interface", "152" + z);
  const size_t potion = heardAt(from, "02_06_zelje", "101" + z);
  const size_t comment = heardAt(from, "02_perscomments", "2025" + z);
  // npos is the largest size_t, so without these checks a message that never came would pass as
  // the later one in the comparisons below.
  ASSERT_NE(answer, std::string::npos);
  ASSERT_NE(potion, std::string::npos);
  ASSERT_NE(comment, std::string::npos);
  // The order across different receivers shows only in these log positions; the list heard by one
  // receiver cannot tell it.
  EXPECT_LT(answer, potion);
  EXPECT_LT(potion, comment);
  EXPECT_EQ(heardSince(from, "00_movies"), std::vector<std::string>{"2014" + z});
  EXPECT_FALSE(shown("02_06_helm1"));
}

// Covers what creation restores from the variables: the helmet is hidden by hand first, so that
// only the recreated fireplace can bring it back, and the counter must go on from 2 to 3 instead
// of starting over.
TEST_F(Room0206, LoadedAgainWithTheHelmetHungTheCountGoesOn) {
  OptionServices::setVarI("game_progress", 28);
  OptionServices::setVarI("02_06_az_kamin_helm", 1);
  OptionServices::setVarI("02_06_az_kamin_ingr", 2);
  ObjectServices::setVisible(Runner::handle("02_06_helm1"), 0);
  loc2::recreate("02_06_az_kamin");
  EXPECT_TRUE(shown("02_06_helm1"));
  hold(127);
  release("02_06_az_kamin");
  EXPECT_EQ(Runner::var("02_06_az_kamin_ingr"), 3);
  // At another progress the helmet stays away.
  OptionServices::setVarI("game_progress", 29);
  loc2::recreate("02_06_az_kamin");
  EXPECT_FALSE(shown("02_06_helm1"));
  // Waits out the puff of the click above; the result is not checked, it just keeps smoke from
  // running into the next test.
  tb::msUntil([] { return !smoking(); }, 50);
}

// The father's answer depends on two variables, his step and the flag of his last scene, besides
// the progress and the item. The rows cover a talk with its scene, a walk without one, a comment
// and silence.
TEST_F(Room0206, TheFatherAnswersByHisStepTheProgressAndTheItem) {
  const std::string z = " from 02_06_az_dad";
  // Comment numbers are positive, so zero and the negative codes can share one field with them.
  constexpr int kTalk = -1, kWalk = -2, kRandom = -3, kNothing = 0;
  struct Case {
    int step, last, progress, item;
    int answer;  // kTalk, kWalk, kRandom, kNothing or the comment number
    Heard heard;
    int stepAfter, lastAfter;
  };
  // The same click can change its meaning once the variables have moved: item 159 at step 2 and
  // progress 80 starts the last scene and sets the flag, and with the flag set it gets no answer
  // at all.
  const Case cases[] = {
      {0, 0, 28, 0, kTalk, {{"00_game_interface", {"161" + z}}, {"02_showingredients", {"100" + z}}}, 1, 0},
      {0, 0, 28, 126, kRandom, {}, 0, 0},
      {0, 0, 29, 0, kTalk, {{"00_game_interface", {"161" + z}}, {"02_showingredients", {"100" + z}}}, 1, 0},
      {0, 0, 30, 0, 2026, {}, 0, 0},
      {1, 0, 29, 131, kTalk, {{"00_game_interface", {"151" + z}}}, 2, 0},
      {1, 0, 29, 0, 2025, {}, 1, 0},
      // The walk without a scene: the pose controller answers the scenario.
      {1, 0, 31, 0, kWalk, {{"00_game_interface", {"151 from 02_dad_sevil"}}}, 1, 0},
      {1, 0, 28, 0, kWalk, {{"00_game_interface", {"151 from 02_dad_sevil"}}}, 1, 0},
      {1, 0, 28, 127, 2013, {}, 1, 0},
      {1, 0, 28, 131, kRandom, {}, 1, 0},
      {2, 0, 80, 159, kTalk, {{"00_game_interface", {"152" + z}}}, 2, 1},
      {2, 1, 80, 159, kNothing, {}, 2, 1},
      {2, 1, 80, 0, kNothing, {}, 2, 1},
      {2, 0, 80, 0, 2012, {}, 2, 0},
      {2, 0, 40, 126, kRandom, {}, 2, 0},
      {0, 0, 80, 0, 2012, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step) + " last " + std::to_string(c.last) + " progress " +
                 std::to_string(c.progress) + " item " + std::to_string(c.item));
    heroAtRest();
    OptionServices::setVarI("02_06_dad", c.step);
    OptionServices::setVarI("02_06_dad2", c.last);
    OptionServices::setVarI("game_progress", c.progress);
    // The double starts away from the father's spot, so that a scene which moves it can be told
    // from an answer that leaves it alone.
    ObjectServices::setObjPosition(Runner::handle("01_guy1"), vec3{-400, 300, 0});
    hold(c.item);
    const size_t from = mark();
    release("02_06_az_dad");
    // The rows leave the comment out of their messages; it is added from the answer code. An
    // answer of 2013 becomes "2013 from 02_06_az_dad" for 02_perscomments.
    Heard want = c.heard;
    if (c.answer == kRandom) want["02_perscomments"] = {"random" + z};
    if (c.answer > 0) want["02_perscomments"] = {std::to_string(c.answer) + z};
    expectHeard(from, kReceivers, want);
    EXPECT_EQ(Runner::var("02_06_dad"), c.stepAfter);
    EXPECT_EQ(Runner::var("02_06_dad2"), c.lastAfter);
    // Both kinds send the hero to the father, but only a talk places the double there.
    const bool walks = c.answer == kTalk || c.answer == kWalk;
    EXPECT_EQ(!guy().path.empty(), walks);
    if (walks) {
      EXPECT_TRUE(loc2::walksToward(guy().path, Ogre::Vector3(-1110, 593, 0)));
    }
    if (c.answer == kTalk) {
      EXPECT_TRUE(at("01_guy1").positionEquals(Ogre::Vector3(-1110, 593, 0), 0.01f));
      EXPECT_NEAR(turnOf("01_guy1"), -179, 0.01f);
    } else {
      EXPECT_TRUE(at("01_guy1").positionEquals(Ogre::Vector3(-400, 300, 0), 0.01f)) << "no scene, no double";
    }
  }
  OptionServices::setVarI("02_06_dad2", 0);
}

// The first talk, at progress 27, moves the story to 28 by itself. At 80 the flag item160 decides:
// with it, item 160 starts the talk and an empty hand gets 2029; without it, the same item gets a
// random comment and an empty hand 2028.
TEST_F(Room0206, TheBridesDoorAnswersByTheProgressAndItem160) {
  const std::string z = " from 02_09_az_door1";
  constexpr int kTalk = -1, kRandom = -3, kNothing = 0;
  struct Case {
    int progress, flag, item;
    int answer;
    Heard heard;
    int progressAfter;
  };
  const Case cases[] = {
      {27, 0, 0, kTalk, {{"00_game_interface", {"151" + z}}, {"02_showingredients", {"100" + z}}}, 28},
      {27, 0, 126, kRandom, {}, 27},
      {28, 0, 0, 2022, {}, 28},
      {29, 1, 0, 2022, {}, 29},
      {80, 1, 160, kTalk, {{"00_game_interface", {"152" + z}}}, 80},
      {80, 1, 0, 2029, {}, 80},
      {80, 0, 0, 2028, {}, 80},
      {80, 0, 160, kRandom, {}, 80},
      {40, 1, 0, kNothing, {}, 40},
      {40, 1, 125, kRandom, {}, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("progress " + std::to_string(c.progress) + " item160 " + std::to_string(c.flag) + " item " +
                 std::to_string(c.item));
    heroAtRest();
    OptionServices::setVarI("game_progress", c.progress);
    OptionServices::setVarI("item160", c.flag);
    ObjectServices::setObjPosition(Runner::handle("01_guy1"), vec3{-400, 300, 0});
    hold(c.item);
    const size_t from = mark();
    release("02_09_az_door1");
    Heard want = c.heard;
    if (c.answer == kRandom) want["02_perscomments"] = {"random" + z};
    if (c.answer > 0) want["02_perscomments"] = {std::to_string(c.answer) + z};
    expectHeard(from, kReceivers, want);
    EXPECT_EQ(Runner::var("game_progress"), c.progressAfter);
    // This door has no walk without a talk, so any other answer must leave the hero standing.
    EXPECT_EQ(!guy().path.empty(), c.answer == kTalk);
    if (c.answer == kTalk) {
      EXPECT_TRUE(loc2::walksToward(guy().path, Ogre::Vector3(-465, 962, 0)));
    }
    // Only the first talk places the double; the scene at 80 is the scenario's.
    const bool placed = c.answer == kTalk && c.progress == 27;
    // Compares both ways: the talk at 80 must leave the double at (-400, 300), just as a plain
    // comment does.
    EXPECT_EQ(at("01_guy1").positionEquals(Ogre::Vector3(-465, 962, 0), 0.01f), placed);
    if (placed) {
      EXPECT_NEAR(turnOf("01_guy1"), 151, 0.01f);
    }
  }
}

// The delays are measured after the frame that delivers the number, so a reading may fall about
// one frame short; the tolerance of two frames covers that.
TEST_F(Room0206, TheScenariosNumbersAreAnsweredAfterTheirDelays) {
  // The father: the hero turns where he stands, and 153 goes back after 300 ms.
  size_t from = mark();
  Runner::notify("02_06_az_dad", 153, "00_game_interface");
  Runner::frame();
  EXPECT_FALSE(guy().path.empty()) << "the turn";
  int ms = tb::msUntil([&] { return !heardSince(from, "00_game_interface").empty(); }, 100);
  EXPECT_NEAR(ms, 300, 2 * 20);
  EXPECT_EQ(heardSince(from, "00_game_interface"), std::vector<std::string>{"153 from 02_06_az_dad"});

  // The door: 149 passed back; 153 opens the door after a second, and only then.
  OptionServices::setVarI("game_progress", 80);
  // Shown beforehand, so that finding it hidden at the end proves that the 153 took it away.
  ObjectServices::setVisible(Runner::handle("02_26_door1"), 1);
  from = mark();
  Runner::notify("02_09_az_door1", 149, "00_game_interface");
  Runner::notify("02_09_az_door1", 153, "00_game_interface");
  Runner::frame();
  // The 149 is answered first, so waiting for any answer would stop too early; the second one is
  // the 153 being timed.
  ms = tb::msUntil([&] { return heardSince(from, "00_game_interface").size() >= 2; }, 200);
  EXPECT_NEAR(ms, 1000, 2 * 20);
  EXPECT_EQ(heardSince(from, "00_game_interface"),
            (std::vector<std::string>{"149 from 02_09_az_door1", "153 from 02_09_az_door1"}));
  EXPECT_EQ(heardSince(from, "00_movies"), std::vector<std::string>{"2015 from 02_09_az_door1"});
  EXPECT_EQ(Runner::var("game_progress"), 81);
  EXPECT_FALSE(shown("02_26_door1"));
  EXPECT_EQ(loc2::enabledAnimations("02_09_door1"), Names{"01"});
  // The click at 80 does not place the double, but by the end of these numbers it must stand at
  // the door's spot.
  EXPECT_TRUE(at("01_guy1").positionEquals(Ogre::Vector3(-465, 962, 0), 0.01f));
}

// Poses are read as the set of enabled animations, so a pose left running under the new one fails
// the comparison too.
TEST_F(Room0206, ThePosesAreTheAnimationsNamed) {
  // The father's pose controller: 100 passed on as 151, 101 stands him still, 152 "sevil".
  size_t from = mark();
  Runner::notify("02_dad_sevil", 100, "02_06_az_dad");
  Runner::notify("02_dad_sevil", 101, "00_game_interface");
  Runner::frames(3);
  EXPECT_EQ(loc2::enabledAnimations("04_dad"), Names{"sstatic"});
  EXPECT_EQ(heardSince(from, "00_game_interface"),
            (std::vector<std::string>{"151 from 02_dad_sevil", "101 from 02_dad_sevil"}));
  from = mark();
  Runner::notify("02_dad_sevil", 152, "00_game_interface");
  Runner::frames(2);
  // This pose runs two animations together, and both have to be enabled.
  EXPECT_EQ(loc2::enabledAnimations("04_dad"), (Names{"sevil", "sevil_rot"}));
  EXPECT_EQ(heardSince(from, "00_movies"), std::vector<std::string>{"2030 from 02_dad_sevil"});
  const int ms = tb::msUntil([&] { return !heardSince(from, "00_game_interface").empty(); }, 400);
  // From the frame that delivered the 152.
  EXPECT_NEAR(ms + 20, 4500, 2 * 20);
  EXPECT_EQ(heardSince(from, "00_game_interface"), std::vector<std::string>{"152 from 02_dad_sevil"});

  // The father loaded again: asleep after his last scene, else standing.
  OptionServices::setVarI("02_06_dad2", 1);
  loc2::recreate("02_06_az_dad");
  EXPECT_EQ(loc2::enabledAnimations("04_dad"), Names{"sleep_stop"});
  OptionServices::setVarI("02_06_dad2", 0);
  loc2::recreate("02_06_az_dad");
  EXPECT_EQ(loc2::enabledAnimations("04_dad"), Names{"sstatic"});
  // The bride's pose is checked through her door, whose creation must leave her in it.
  loc2::recreate("02_09_az_door1");
  EXPECT_EQ(loc2::enabledAnimations("02_bride"), Names{"static"});
}

// The father taken out of the scene for the rest of the suite (the tests after this one do
// without him), and the poses' object loaded again in a scene without him.
TEST_F(Room0206, APoseOnAMissingPersonIsLoggedAndTheSceneGoesOn) {
  loc2::recreateWithout("04_dad", "02_dad_sevil");
  const size_t from = mark();
  Runner::notify("02_dad_sevil", 152, "00_game_interface");
  Runner::frame();
  const int ms = tb::msUntil([&] { return !heardSince(from, "00_game_interface").empty(); }, 400);
  // The same 4500 ms as with the father present: the answer hangs on the timer, not on his
  // animation.
  EXPECT_NEAR(ms, 4500, 2 * 20);
  // Marks are offsets into the log, so the search skips the same line logged by earlier steps.
  EXPECT_NE(Runner::log().find("Object not found!", from), std::string::npos);
}

// Last: the smoke taken out of the scene.
TEST_F(Room0206, WithoutTheSmokeTheFourthIngredientStillTellsTheScenario) {
  // From here on smoking() can no longer be used, so the test judges by messages and variables
  // alone.
  g_app.sceneMgr->destroyParticleSystem("02_06_green_smoke");
  OptionServices::setVarI("game_progress", 28);
  OptionServices::setVarI("02_06_az_kamin_helm", 1);
  OptionServices::setVarI("02_06_az_kamin_ingr", 2);
  // Created anew after the removal, so that the fireplace meets a scene that never had the smoke.
  loc2::recreate("02_06_az_kamin");
  const size_t from = mark();
  hold(128);
  release("02_06_az_kamin");
  hold(129);
  release("02_06_az_kamin");
  EXPECT_EQ(heardSince(from, "00_game_interface"), std::vector<std::string>{"151 from 02_06_az_kamin"});
  EXPECT_EQ(Runner::var("game_progress"), 29);
  Runner::notify("02_06_az_kamin", 152, "00_game_interface");
  // The first entry is the 151 of the fourth ingredient, so the second one is the answer to the
  // 152.
  ASSERT_TRUE(Runner::framesUntil([&] { return heardSince(from, "00_game_interface").size() == 2; }, 400));
  EXPECT_EQ(heardSince(from, "02_06_zelje"), std::vector<std::string>{"101 from 02_06_az_kamin"});
  // Two clicks and the brew all call for the smoke, yet the missing system may be logged just
  // once. The mark was taken after the recreation, so the line has to come from these steps.
  EXPECT_EQ(tb::occurrences(Runner::log().substr(from), "no particle system [02_06_green_smoke]"), 1);
}

}  // namespace

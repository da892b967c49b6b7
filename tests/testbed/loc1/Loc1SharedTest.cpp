// The scripts that every location carries, on location 1's fixture, in the test process at
// 50 frames a second of game clock: the comment object, the item revealer, the walk zone,
// the dialog poses, the relays and the two take zones. The real camera manager, loader and
// dialog player run; the game interface, the tutorial and the walk zones' listener are
// stand-ins that record what they hear. Clicks through the X server (xdotool). Real Ogre
// with the GL render system in a real X window.
#include "GameRunner.h"
#include "Loc1Start.h"
#include "LocSuite.h"
#include "RoomTurns.h"
#include "TestSupport.h"
#include "ZoneCases.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "probes/ReadOut.h"
#include "sc-hdr/family/Zone.h"
#include "sc-hdr/tables/HeroPoses.h"
#include "sc-hdr/tables/ItemReveals.h"
#include "scripts/CodeScript.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"
#include "services/ScreenServices.h"

#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <set>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

// A walk zone of the tests (01_wp): a box of room 01's line of zones (y -760, between the room's
// camera and room 02, which shares its ground) at `x`, or the walk floor ("plane") or no mesh at
// all (""); params "k=v;k=v".
std::string walkZone(const std::string& name, const std::string& mesh, float x, const std::string& params) {
  // The mesh decides how much of the node is written: a box or a plane brings its own position,
  // scale and selectable entity, while any other value leaves a node with the script and its
  // parameters alone, which has nothing that could be clicked.
  std::string s = "<node name=\"" + name + "\" script=\"01_wp.sc\">";
  if (mesh == "box") {
    s += "<position x=\"" + std::to_string(x) +
         "\" y=\"-760\" z=\"40\"/><scale x=\"0.4\" y=\"0.4\" z=\"0.4\"/>"
         "<entity name=\"" +
         name + "\" meshFile=\"00_box.mesh\" selectable=\"true\"/>";
  } else if (mesh == "plane") {
    s += "<position x=\"0\" y=\"-350\" z=\"0.5\"/><scale x=\"2\" y=\"1\" z=\"1\"/>"
         "<entity name=\"" +
         name + "\" meshFile=\"00_plane.mesh\" material=\"00_walk\" selectable=\"true\"/>";
  }
  s += "<params>";
  // Cuts the list at each ';' and each piece at its first '='. "x=150;y=-100" gives x with 150,
  // then y with -100. An empty list writes no parameter, and a ';' at the very end adds none. Text
  // goes into the XML as it stands, so names and values must not hold quotes, '<' or '&'.
  for (size_t at = 0; at < params.size();) {
    size_t end = params.find(';', at);
    if (end == std::string::npos) end = params.size();
    const std::string kv = params.substr(at, end - at);
    const size_t eq = kv.find('=');
    s += "<param name=\"" + kv.substr(0, eq) + "\" value=\"" + kv.substr(eq + 1) + "\"/>";
    at = end + 1;
  }
  return s + "</params></node>\n";
}

// Besides the stand-ins, the walk zones of the tests: the cursor's floor, fixed targets with and
// without a notify value, turns, another walker, one whose walker is not found, the stop at
// load, a cursor walk that tells its listener.
const std::string kNodes =
    tb::standIn("00_game_interface") + tb::standIn("00_tutorial") + tb::standIn("01_wp_listener") +
    tb::standIn("dlg_asker") + walkZone("01_01_wp_cursor", "plane", 0, "walk_to_cursor=1") +
    walkZone("01_01_wp_fixed", "box", -240, "x=150;y=-100;z=0;notify_obj=01_wp_listener;notify_param=4242") +
    walkZone("01_01_wp_noparam", "box", -180, "x=-150;y=-100;z=0;notify_obj=01_wp_listener") +
    walkZone("01_01_wp_rx", "box", -120, "x=100;y=-300;z=0;rx=90") +
    walkZone("01_01_wp_rz", "box", -60, "x=-100;y=-300;z=0;rz=90") +
    walkZone("01_01_wp_guy1", "box", 60, "x=50;y=50;z=0;walk_obj=01_guy1;notify_obj=01_wp_listener;notify_param=4343") +
    walkZone("01_01_wp_nobody", "box", 240, "walk_obj=01_nobody;x=100;notify_obj=01_wp_listener;notify_param=4444") +
    walkZone("01_01_wp_stop", "", 0, "set_start_pers_pos=1") +
    walkZone("01_01_wp_cursor_told", "box", -300, "walk_to_cursor=1;notify_obj=01_wp_listener");

using tb::guy;
Ogre::Vector3 guyAt() { return guy().node->getPosition(); }
vec3 guyRotation() {
  vec3 r{0, 0, 0};
  ObjectServices::getObjRotation(Runner::handle("01_guy"), r);
  return r;
}
using tb::shown;
// Counts over the whole log since the start, so a caller takes the number before its action and
// compares the difference afterwards.
int warningsFor(const std::string& name) {
  return tb::occurrences(Runner::log(), "WARNING: Can't find object [" + name + "] by name!");
}
// Only the first emitter is looked at, and the count is checked before it is fetched because a
// particle system may have no emitters.
bool cursorParticleEmits() {
  Ogre::ParticleSystem* ps = g_app.sceneMgr->getParticleSystem("cur_new_loc");
  return ps->getNumEmitters() > 0 && ps->getEmitter(0)->getEnabled();
}
// Counts the ON and the OFF lines together. The line break in front ties the text to the start of
// a line, so the same words inside another message do not count.
int cursorLines() { return tb::occurrences(Runner::log(), "\nMouse Cursor "); }

// All tests here share one running location, so the log, the variables and the objects carry over
// from test to test. That is why counts are compared with a value taken just before, and why a
// test puts back what SetUp does not reset, such as "game_progress" and "az_sparkle".
class Loc1Shared : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Google Test calls this again when the tests are repeated in one process; the location that
    // is already running is then kept.
    if (s_dir) return;
    s_dir = &tb::startLocationSuite("loc1_shared", tb::loc1StartVars(), {}, kNodes);
    // The loader's fade-in at the start; picking is on once it has ended.
    ASSERT_TRUE(Runner::framesUntil(tb::loaderFaded, 200));
    // The pointer on, as the game interface turns it on once a location has started.
    ScreenServices::setMouseCursor(0);
    ScreenServices::setMouseCursor(1);
    Runner::frames(3);
  }
  // Undoes what a test may leave behind even when an assertion ends it early: one test leaves
  // "cur_room" at 11, and another sets "cur_loc" to 3 for a while.
  void SetUp() override {
    OptionServices::setVarI("cur_loc", 1);
    OptionServices::setVarI("cur_room", 1);
    // The hero stands at rest in the middle of room 1, facing +X.
    guy().place(Ogre::Vector3(0, -250, 0), Ogre::Vector3::ZERO);
    Runner::frames(2);
  }
  // Parks the pointer in a corner of the window and gives the zone it leaves two frames to react.
  // A failed assertion here ends only this helper, not the test that called it.
  static void pointerAway() {
    ASSERT_TRUE(Runner::pointerTo(0.95f, 0.05f));
    Runner::frames(2);
  }
  // An empty path alone is not enough: a zone with "rz" makes the hero turn as well, and the turn
  // has to be over before his heading is measured.
  static bool heroAtRest() { return guy().path.empty() && !guy().turning; }

  // Null until the location has been started, so it also serves as the mark that the start was
  // done.
  static kt::TempDir* s_dir;
};
kt::TempDir* Loc1Shared::s_dir = nullptr;

TEST_F(Loc1Shared, CommentObjectTakesNumbersFrom1000AndKeepsOnlyTheNewest) {
  struct Case {
    int value;
    bool taken;
  };
  // The border lies between 999, which is refused, and 1000, which is taken; zero and a negative
  // number are refused as well.
  const Case cases[] = {{1, false}, {999, false}, {0, false}, {-5, false}, {1000, true}, {1028, true}, {6003, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // -1 is not among the numbers sent, so finding it afterwards proves that the variable was not
    // written. 0 could not show this, since 0 is one of the cases.
    OptionServices::setVarI("dialog_custom", -1);
    const int answers = heard("00_game_interface", 777, "01_perscomments");
    Runner::notify("01_perscomments", c.value, "01_01_az_suitpart");
    Runner::frames(3);
    EXPECT_EQ(Runner::var("dialog_custom"), c.taken ? c.value : -1);
    EXPECT_EQ(heard("00_game_interface", 777, "01_perscomments"), answers + (c.taken ? 1 : 0));
  }
  // No queue: two numbers in one frame leave the later, each answered once.
  const int answers = heard("00_game_interface", 777, "01_perscomments");
  Runner::notify("01_perscomments", 1012, "");
  Runner::notify("01_perscomments", 1014, "");
  Runner::frames(3);
  EXPECT_EQ(Runner::var("dialog_custom"), 1014);
  // The variable holds only the later number, but the answers are counted per message: two
  // messages, two answers.
  EXPECT_EQ(heard("00_game_interface", 777, "01_perscomments"), answers + 2);
}

TEST_F(Loc1Shared, RevealerShowsAnItemsPiecesInOrderAndAnswersEveryNumber) {
  const ItemRevealRow* row = findItemReveal(103);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->objects.size(), 7u);
  // Everything is hidden first, so that a piece found visible later can only have been shown by
  // the reveal.
  for (const char* name : row->objects) ObjectServices::setVisible(Runner::handle(name), 0);
  // Taken once for the whole test; the later checks add up from here: 1 after item 103, 3 after
  // two rounds of 112, 6 after the three numbers outside the table.
  const int answers = heard("00_game_interface", 777, "01_items");
  Runner::notify("01_items", 103, "");
  Runner::frames(3);
  for (const char* name : row->objects) EXPECT_TRUE(shown(name)) << name;
  EXPECT_EQ(heard("00_game_interface", 777, "01_items"), answers + 1);

  // An unguarded item shows its pieces again each time, whatever their state.
  const ItemRevealRow* kol = findItemReveal(112);
  ASSERT_NE(kol, nullptr);
  for (int round = 0; round < 2; ++round) {
    for (const char* name : kol->objects) ObjectServices::setVisible(Runner::handle(name), 0);
    Runner::notify("01_items", 112, "");
    Runner::frames(3);
    for (const char* name : kol->objects) EXPECT_TRUE(shown(name)) << name << " round " << round;
  }
  EXPECT_EQ(heard("00_game_interface", 777, "01_items"), answers + 3);

  // A number outside the table shows nothing and is answered all the same.
  for (int item : {101, 150, 999}) {
    Runner::notify("01_items", item, "");
    Runner::frames(3);
  }
  EXPECT_EQ(heard("00_game_interface", 777, "01_items"), answers + 6);
}

TEST_F(Loc1Shared, GuardedItemLooksItsPiecesUpOnceAndOtherLocationsPiecesAreWarnedAbout) {
  const ItemRevealRow* ladder = findItemReveal(107);
  ASSERT_NE(ladder, nullptr);
  ASSERT_STREQ(ladder->guard, "01_items_107");
  // The guard must still be unset, so no test that runs earlier may reveal item 107.
  ASSERT_EQ(Runner::var("01_items_107"), 0);
  const int answers = heard("00_game_interface", 777, "01_items");
  int before = 0;
  for (const char* name : ladder->objects) before += warningsFor(name);
  // Both messages are sent before any frame runs, so the second one meets the guard that the first
  // has set.
  Runner::notify("01_items", 107, "");
  Runner::notify("01_items", 107, "");
  Runner::frames(3);
  int after = 0;
  for (const char* name : ladder->objects) after += warningsFor(name);
  // The warnings show how often the names were looked up. One pass over the pieces logs 5 here; a
  // second pass would bring the difference to 10.
  EXPECT_EQ(after - before, 5) << "the pieces are looked up on the first reveal only";
  EXPECT_EQ(Runner::var("01_items_107"), 1);
  EXPECT_EQ(heard("00_game_interface", 777, "01_items"), answers + 2);

  // Location 2's gears: one warning for every name, then the answer.
  const ItemRevealRow* gears = findItemReveal(119);
  ASSERT_NE(gears, nullptr);
  // Kept per name and not as a sum, so that a name warned about twice cannot hide one that was
  // passed over.
  std::vector<int> warned;
  for (const char* name : gears->objects) warned.push_back(warningsFor(name));
  Runner::notify("01_items", 119, "");
  Runner::frames(3);
  for (size_t i = 0; i < gears->objects.size(); ++i)
    EXPECT_EQ(warningsFor(gears->objects[i]), warned[i] + 1) << gears->objects[i];
  EXPECT_EQ(heard("00_game_interface", 777, "01_items"), answers + 3);
}

TEST_F(Loc1Shared, GuardHoldsAcrossASavedGame) {
  const ItemRevealRow* arrows = findItemReveal(108);
  ASSERT_NE(arrows, nullptr);
  auto warned = [&] {
    int n = 0;
    for (const char* name : arrows->objects) n += warningsFor(name);
    return n;
  };
  // Set by hand so that the first reveal looks its pieces up whatever state the guard was in.
  OptionServices::setVarI("01_items_108", 0);
  const int before = warned();
  Runner::notify("01_items", 108, "");
  Runner::frames(3);
  ASSERT_EQ(warned(), before + 2);
  ASSERT_EQ(Runner::var("01_items_108"), 1);
  // The game is saved and loaded again the way the front end does it: the variables into
  // the user's save file and back.
  ASSERT_TRUE(g_app.options.writeSaveFile("save_07.sav", g_app.options.vars));
  // Cleared in memory after the save, so the 1 found after loading can only come from the file.
  OptionServices::setVarI("01_items_108", 0);
  ASSERT_EQ(g_app.options.loadSaveFile("save_07.sav", g_app.options.vars), 1);
  EXPECT_EQ(Runner::var("01_items_108"), 1);
  const int answers = heard("00_game_interface", 777, "01_items");
  Runner::notify("01_items", 108, "");
  Runner::frames(3);
  // The total still stands at the two warnings of the first reveal, although the item was asked
  // for a second time; only the answer is given again.
  EXPECT_EQ(warned(), before + 2) << "the pieces are not looked up again";
  EXPECT_EQ(heard("00_game_interface", 777, "01_items"), answers + 1);
}

TEST_F(Loc1Shared, RevealTableGuardsExactlyTheFiveOneShotItems) {
  std::set<int> guarded;
  std::set<int> items;
  for (const ItemRevealRow& r : kItemReveals) {
    // The insertion reports false when the number is already in the set, which is how a second row
    // for the same item is found.
    EXPECT_TRUE(items.insert(r.item).second) << "item " << r.item << " twice";
    EXPECT_FALSE(r.objects.empty()) << r.item;
    if (r.guard) {
      guarded.insert(r.item);
      // The guard's name is the revealer's name with the item number behind it, so item 107 is
      // guarded by "01_items_107". A new guarded row has to follow this form.
      EXPECT_EQ(std::string(r.guard), "01_items_" + std::to_string(r.item));
    }
  }
  // Comparing whole sets fails both when one of these items loses its guard and when another item
  // gains one.
  EXPECT_EQ(guarded, (std::set<int>{107, 108, 109, 120, 145}));
}

TEST_F(Loc1Shared, WalkZonesToAFixedPointWalkTellAtOnceAndTurnOnlyWithRz) {
  struct Case {
    const char* zone;
    float x, y;
    // 0 is a real message: the zone that names a listener but no "notify_param" sends 0. Only -1
    // means that the zone has no listener.
    int notify;  // what the listener hears from the zone, -1 nothing
    bool turns;  // faces 90 degrees at the end
  };
  const Case cases[] = {{"01_01_wp_fixed", 150, -100, 4242, false},
                        {"01_01_wp_noparam", -150, -100, 0, false},
                        {"01_01_wp_rx", 100, -300, -1, false},
                        {"01_01_wp_rz", -100, -300, -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    // Each case starts again from the same spot and heading, because the heading expected below is
    // worked out from (0, -250).
    guy().place(Ogre::Vector3(0, -250, 0), Ogre::Vector3::ZERO);
    Runner::frames(2);
    const int told = c.notify >= 0 ? heard("01_wp_listener", c.notify, c.zone) : 0;
    ASSERT_TRUE(Runner::clickObject(c.zone));
    Runner::frames(2);
    if (c.notify >= 0) {
      EXPECT_EQ(heard("01_wp_listener", c.notify, c.zone), told + 1);
      // Both zones with a listener lie about 212 units from the start, 150 along each axis, so
      // after two frames the hero is still far more than 50 units away.
      EXPECT_GT(guyAt().distance(Ogre::Vector3(c.x, c.y, 0)), 50.0f) << "told before the hero arrives";
    }
    EXPECT_FALSE(guy().path.empty()) << "the hero walks";
    ASSERT_TRUE(Runner::framesUntil(heroAtRest, 400));
    // Another 0.6 seconds after he has come to rest, so that a turn starting late would still show
    // in the angles.
    Runner::frames(30);
    EXPECT_LT(guyAt().distance(Ogre::Vector3(c.x, c.y, 0)), CHero::kArrivalRadius + 1.0f);
    const vec3 r = guyRotation();
    // Without a turn the hero keeps the heading of his walk.
    const float heading = Ogre::Math::ATan2(c.y - -250.0f, c.x - 0.0f).valueDegrees();
    // From (0, -250) to (150, -100) the walk heads atan2(150, 150) = 45 degrees, and to (-150,
    // -100) it heads 135. The "rz" zone's walk would leave him at about -153, so the 90 found
    // there can only come from the turn.
    EXPECT_NEAR(r.z, c.turns ? 90.0f : heading, 3.0f);
    EXPECT_NEAR(r.x, 0.0f, 0.5f) << "rx without rz is not used";
  }
  pointerAway();
}

TEST_F(Loc1Shared, WalkZoneParametersAreReadInTheirOrder) {
  struct Case {
    const char* zone;
    int walkToCursor, setStart, hasRotation, notifyParam;
    bool notifies;
    vec3 target, rotation;
  };
  // "notifyParam" reads 777 where no listener is named, but 0 where a listener is named without a
  // number. "rx" alone is stored in the rotation yet leaves "hasRotation" at 0; "rz" sets it.
  const Case cases[] = {
      {"01_01_wp_cursor", 1, 0, 0, 777, false, {0, 0, 0}, {0, 0, 0}},
      {"01_01_wp_fixed", 0, 0, 0, 4242, true, {150, -100, 0}, {0, 0, 0}},
      {"01_01_wp_noparam", 0, 0, 0, 0, true, {-150, -100, 0}, {0, 0, 0}},
      {"01_01_wp_rx", 0, 0, 0, 777, false, {100, -300, 0}, {90, 0, 0}},
      {"01_01_wp_rz", 0, 0, 1, 777, false, {-100, -300, 0}, {0, 0, 90}},
      {"01_01_wp_stop", 0, 1, 0, 777, false, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    const std::optional<readout::WalkZoneSettings> zone = readout::walkZone(c.zone);
    // The settings come as an optional, so this has to hold before they are dereferenced on the
    // next line.
    ASSERT_TRUE(zone) << "no walk zone";
    const readout::WalkZoneSettings& z = *zone;
    EXPECT_EQ(z.walkToCursor, c.walkToCursor);
    EXPECT_EQ(z.setStartPersPos, c.setStart);
    EXPECT_EQ(z.hasRotation, c.hasRotation);
    EXPECT_EQ(z.notifyParam, c.notifyParam);
    EXPECT_EQ(z.notifyTarget, c.notifies ? Runner::handle("01_wp_listener") : 0);
    // None of these zones gives "walk_obj", so each of them falls back to the hero.
    EXPECT_EQ(z.walker, Runner::handle("01_guy"));
    EXPECT_EQ(z.target[0], c.target.x);
    EXPECT_EQ(z.target[1], c.target.y);
    EXPECT_EQ(z.rotation[0], c.rotation.x);
    EXPECT_EQ(z.rotation[2], c.rotation.z);
  }
}

TEST_F(Loc1Shared, WalkToCursorWalksToTheClickedPointAndLeavesTheCursor) {
  // Puts the hero on the middle of the floor zone, so a click to its left gives him a real
  // distance to walk.
  guy().place(Ogre::Vector3(0, -350, 0), Ogre::Vector3::ZERO);
  pointerAway();
  float x = 0, y = 0;
  ASSERT_TRUE(ObjectServices::getObjScreenPos(Runner::handle("01_01_wp_cursor"), x, y));
  // Read only after the pointer has been parked, so that a line logged on leaving some earlier
  // zone is not counted.
  const int cursor = cursorLines();
  // A point left of the zone's middle.
  ASSERT_TRUE(Runner::pointerTo(x - 0.1f, y));
  // The click is made by hand at a chosen point, so the test itself has to wait until picking has
  // found the zone under the pointer.
  ASSERT_TRUE(Runner::framesUntil([] { return g_app.hovered == Runner::object("01_01_wp_cursor"); }, 50));
  ASSERT_TRUE(Runner::leftButton(true));
  ASSERT_TRUE(Runner::leftButton(false));
  Runner::frames(2);
  ASSERT_FALSE(guy().path.empty());
  const Ogre::Vector3 goal = guy().path.back();
  // The point clicked is 0.1 to the left on the screen at the same height, so the goal must have a
  // clearly negative x while its y stays within 100 units of the zone's -350.
  EXPECT_LT(goal.x, -30.0f) << "the clicked point lies left of the middle";
  EXPECT_GT(goal.y, -450.0f);
  EXPECT_LT(goal.y, -250.0f);
  ASSERT_TRUE(Runner::framesUntil(heroAtRest, 400));
  EXPECT_LT(guyAt().distance(goal), CHero::kArrivalRadius + 1.0f);
  pointerAway();
  EXPECT_EQ(cursorLines(), cursor) << "the cursor is untouched on focus, loss and click";
  // This looks at the whole log, and the text is also the beginning of "from
  // 01_01_wp_cursor_told", so no earlier test may make that other zone send its message.
  EXPECT_EQ(tb::occurrences(Runner::log(), "from 01_01_wp_cursor"), 0) << "nothing is sent";
}

TEST_F(Loc1Shared, WalkZoneWalksOnlyAHeroButTellsAllTheSame) {
  CGameObject* guy1 = Runner::object("01_guy1");
  ASSERT_NE(guy1, nullptr);
  const Ogre::Vector3 guy1At = guy1->node->getPosition();
  const int told = heard("01_wp_listener", 4343, "01_01_wp_guy1");
  const int warned = tb::occurrences(Runner::log(), "WARNING: [01_guy1] is no walking character");
  ASSERT_TRUE(Runner::clickObject("01_01_wp_guy1"));
  Runner::frames(3);
  EXPECT_EQ(tb::occurrences(Runner::log(), "WARNING: [01_guy1] is no walking character"), warned + 1);
  EXPECT_EQ(heard("01_wp_listener", 4343, "01_01_wp_guy1"), told + 1);
  EXPECT_TRUE(guy().path.empty()) << "the hero does not walk in its place";
  // Compared exactly, with no tolerance: a hero who was never set walking has not moved at all.
  EXPECT_EQ(guyAt(), Ogre::Vector3(0, -250, 0));
  EXPECT_EQ(guy1->node->getPosition(), guy1At);
  pointerAway();
}

TEST_F(Loc1Shared, WalkZoneWhoseWalkerIsMissingWalksNobodyAndStillTells) {
  // The warning is in the log before the click, which shows that the walker's name is looked up
  // before the zone is used.
  EXPECT_GE(warningsFor("01_nobody"), 1);
  const int told = heard("01_wp_listener", 4444, "01_01_wp_nobody");
  ASSERT_TRUE(Runner::clickObject("01_01_wp_nobody"));
  Runner::frames(3);
  EXPECT_EQ(heard("01_wp_listener", 4444, "01_01_wp_nobody"), told + 1);
  EXPECT_TRUE(guy().path.empty()) << "handle 0 of a missing walker does not stand for the hero";
  EXPECT_EQ(guyAt(), Ogre::Vector3(0, -250, 0));
  pointerAway();
}

TEST_F(Loc1Shared, WalkZoneWithoutItsRoomsWalkPlaneLeavesTheHeroAndStillTells) {
  // Room 11 of the fixture has no walk plane.
  OptionServices::setVarI("cur_room", 11);
  const int told = heard("01_wp_listener", 4242, "01_01_wp_fixed");
  // The walk plane is found by a name made from location and room, "01_11_wp_01" here, and the
  // missing plane shows only as a warning about that name.
  const int warned = warningsFor("01_11_wp_01");
  ASSERT_TRUE(Runner::clickObject("01_01_wp_fixed"));
  Runner::frames(3);
  EXPECT_EQ(warningsFor("01_11_wp_01"), warned + 1);
  EXPECT_EQ(heard("01_wp_listener", 4242, "01_01_wp_fixed"), told + 1);
  EXPECT_TRUE(guy().path.empty());
  EXPECT_EQ(guyAt(), Ogre::Vector3(0, -250, 0));
  pointerAway();
}

TEST_F(Loc1Shared, StartPoseZoneStopsAWalkingHeroWhereHeStands) {
  ASSERT_TRUE(Runner::clickObject("01_01_wp_fixed"));
  // 15 frames are 0.3 seconds, enough to be under way on a walk of about 212 units but not to
  // finish it.
  Runner::frames(15);
  ASSERT_FALSE(guy().path.empty()) << "the hero walks";
  const vec3 turned = guyRotation();
  // The zone made with the walk under way, as when its room's scene is loaded.
  tb::scriptOf<CodeScript>("01_01_wp_stop").ON_CREATE();
  // Read with no frame in between, so this is the very point at which the call stopped him, and
  // the path must be empty already.
  const Ogre::Vector3 stoppedAt = guyAt();
  EXPECT_TRUE(guy().path.empty());
  Runner::frames(20);
  EXPECT_LT(guyAt().distance(stoppedAt), 0.5f);
  EXPECT_NEAR(guyRotation().z, turned.z, 2.0f);
  pointerAway();
}

TEST_F(Loc1Shared, EveryPoseRowPlacesTheHeroAndOtherDialogsLeaveHim) {
  for (const HeroPoseRow& row : kHeroPoses) {
    for (int id : row.dialogs) {
      SCOPED_TRACE(id);
      // Puts him back before every number, so that the pose of the previous dialog cannot pass for
      // the one under test.
      guy().place(Ogre::Vector3(0, -250, 0), Ogre::Vector3::ZERO);
      Runner::notify("01_guyposdlg", id, "02_dialogs");
      Runner::frames(2);
      EXPECT_LT(guyAt().distance(Ogre::Vector3(row.x, row.y, row.z)), 0.01f);
      const vec3 r = guyRotation();
      EXPECT_NEAR(r.z, row.rz, 0.05f);
      EXPECT_NEAR(r.x, row.rx, 0.05f);
    }
  }
  // These numbers have no pose, among them 1027, the neighbour of 1026, which has one.
  for (int id : {1003, 1000, 6001, 0, 1027}) {
    SCOPED_TRACE(id);
    // An unusual spot and a heading of 30 degrees, so that a reset to the usual starting pose
    // would be noticed too.
    guy().place(Ogre::Vector3(10, -240, 0), Ogre::Vector3(0, 0, 30));
    Runner::notify("01_guyposdlg", id, "02_dialogs");
    Runner::frames(2);
    EXPECT_EQ(guyAt(), Ogre::Vector3(10, -240, 0));
    EXPECT_NEAR(guyRotation().z, 30.0f, 0.05f);
  }
}

TEST_F(Loc1Shared, DialogPlayerPlacesTheHeroWhenItStartsADialog) {
  Runner::notify("02_dialogs", 1026, "dlg_asker");
  ASSERT_TRUE(Runner::framesUntil([] { return guyAt().distance(Ogre::Vector3(-301.7f, -272.5f, 0)) < 0.01f; }, 10));
  EXPECT_NEAR(guyRotation().z, -153.0f, 0.05f);
  // Compares with a plain 1 and not with an earlier count, so "dlg_asker" must not have been told
  // 1026 before. The limit of 1500 frames gives the dialog 30 seconds to end.
  ASSERT_TRUE(Runner::framesUntil([] { return heard("dlg_asker", 1026, "02_dialogs") == 1; }, 1500));
  Runner::frames(5);
  Runner::notify("01_cam_move", 50101, "");
  Runner::frames(3);
}

TEST_F(Loc1Shared, RelaysTurnOnly100Into777) {
  for (const char* relay : {"01_01_delitem", "01_01_inv_onoff"}) {
    SCOPED_TRACE(relay);
    const int answers = heard("00_game_interface", 777, relay);
    // 777, the number the relay itself sends, is in the list to show that it is not passed through
    // when it comes in.
    for (int v : {101, 99, 777, 0}) Runner::notify(relay, v, "");
    Runner::frames(3);
    EXPECT_EQ(heard("00_game_interface", 777, relay), answers);
    Runner::notify(relay, 100, "");
    Runner::frames(3);
    EXPECT_EQ(heard("00_game_interface", 777, relay), answers + 1);
  }
}

TEST_F(Loc1Shared, SuitPartCommentsUntilProgress44ThenCounts) {
  struct Case {
    int progress;
    bool counts;
  };
  // 43 and 44 are the two sides of the border; each click leads either to the count or to the
  // comment, never to both.
  for (const Case& c : {Case{0, false}, Case{43, false}, Case{44, true}, Case{60, true}}) {
    SCOPED_TRACE(c.progress);
    OptionServices::setVarI("game_progress", c.progress);
    OptionServices::setVarI("dialog_custom", 0);
    const int taken = heard("00_game_interface", 777, "01_01_az_suitpart");
    const int comments = heard("00_game_interface", 777, "01_perscomments");
    ASSERT_TRUE(Runner::clickObject("01_01_az_suitpart"));
    Runner::frames(3);
    EXPECT_EQ(heard("00_game_interface", 777, "01_01_az_suitpart"), taken + (c.counts ? 1 : 0));
    EXPECT_EQ(heard("00_game_interface", 777, "01_perscomments"), comments + (c.counts ? 0 : 1));
    EXPECT_EQ(Runner::var("dialog_custom"), c.counts ? 0 : 1028);
  }
  // SetUp does not touch the progress, so it is put back here for the tests that follow.
  OptionServices::setVarI("game_progress", 0);
  pointerAway();
}

TEST_F(Loc1Shared, TicketRoomCountsAndClosesTheTutorialsHint) {
  const int taken = heard("00_game_interface", 777, "01_01_az_ticketroom");
  const int closed = heard("00_tutorial", 151, "01_01_az_ticketroom");
  ASSERT_TRUE(Runner::clickObject("01_01_az_ticketroom"));
  Runner::frames(3);
  EXPECT_EQ(heard("00_game_interface", 777, "01_01_az_ticketroom"), taken + 1);
  EXPECT_EQ(heard("00_tutorial", 151, "01_01_az_ticketroom"), closed + 1);
  pointerAway();
}

TEST_F(Loc1Shared, ZonesShowTheZoneCursorByTheirRule) {
  // The cursor lines a zone logs when the pointer comes onto it and when it leaves: the
  // second cursor logs "OFF", the normal one "ON".
  struct Case {
    const char* zone;
    int sparkle;
    int offOnFocus, onOnLeave;
    bool particle;  // the cursor's particle emits while the pointer is on the zone
  };
  // The "OFF" on focus depends on "az_sparkle", but the "ON" on leaving comes with the sparkle at
  // 0 as well. A zone without a listener logs neither, and the cursor walk that has one switches
  // the cursor without the particle.
  const Case cases[] = {{"01_01_az_suitpart", 1, 1, 1, true},    {"01_01_az_suitpart", 0, 0, 1, false},
                        {"01_01_az_ticketroom", 1, 1, 1, true},  {"01_01_az_ticketroom", 0, 0, 1, false},
                        {"01_01_wp_fixed", 1, 1, 1, true},       {"01_01_wp_fixed", 0, 0, 1, false},
                        {"01_01_wp_rx", 1, 0, 0, false},         {"01_01_wp_cursor_told", 1, 1, 1, false},
                        {"01_01_wp_cursor_told", 0, 0, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " sparkle " + std::to_string(c.sparkle));
    OptionServices::setVarI("az_sparkle", c.sparkle);
    // Has to come before the counts are taken, or the "ON" logged on leaving the previous case's
    // zone would be counted in this one.
    pointerAway();
    const int off = tb::occurrences(Runner::log(), "\nMouse Cursor OFF ");
    const int on = tb::occurrences(Runner::log(), "\nMouse Cursor ON ");
    ASSERT_TRUE(Runner::pointerOnto(c.zone));
    Runner::frames(2);
    EXPECT_EQ(tb::occurrences(Runner::log(), "\nMouse Cursor OFF "), off + c.offOnFocus);
    EXPECT_EQ(cursorParticleEmits(), c.particle);
    pointerAway();
    EXPECT_EQ(tb::occurrences(Runner::log(), "\nMouse Cursor ON "), on + c.onOnLeave);
  }
  OptionServices::setVarI("az_sparkle", 1);
}

TEST_F(Loc1Shared, SharedHelpersDealTheFourRandomCommentsAndCheckHandles) {
  std::set<int> dealt;
  // With an even draw the chance that one of the four numbers is missing after 200 tries is around
  // 4 in 10^25, so the check for all four does not fail by bad luck.
  for (int i = 0; i < 200; ++i) {
    const int n = zone::randomCommentNumber();
    ASSERT_GE(n, 6001);
    ASSERT_LE(n, 6004);
    dealt.insert(n);
  }
  EXPECT_EQ(dealt.size(), 4u);
  // The comment goes to the current location's comment object.
  OptionServices::setVarI("dialog_custom", 0);
  zone::randomComment(Runner::handle("01_01_az_suitpart"));
  Runner::frames(3);
  EXPECT_GE(Runner::var("dialog_custom"), 6001);
  EXPECT_LE(Runner::var("dialog_custom"), 6004);
  EXPECT_EQ(zone::commentObjectName(), "01_perscomments");
  OptionServices::setVarI("cur_loc", 3);
  EXPECT_EQ(zone::commentObjectName(), "03_perscomments");
  OptionServices::setVarI("cur_loc", 1);

  // The hero by handle: 0 and the hero's own handle; nothing else.
  EXPECT_EQ(zone::hero(0), &guy());
  EXPECT_EQ(zone::hero(Runner::handle("01_guy")), &guy());
  EXPECT_EQ(zone::hero(Runner::handle("01_guy1")), nullptr);
  EXPECT_EQ(zone::hero(Runner::handle("01_01_wp_fixed")), nullptr);
  // The per-frame timer: one timer on the object however often it is started.
  CGameObject* relay = Runner::object("01_01_delitem");
  const OBJECT_HANDLE relayHandle = Runner::handle("01_01_delitem");
  const int timers = relay->timers.count();
  zone::FrameTimer tick;
  tick.start(relayHandle);
  tick.start(relayHandle);
  EXPECT_TRUE(tick.running());
  EXPECT_TRUE(tick.is(tick.id));
  EXPECT_FALSE(tick.is(0));
  // Two starts add just one timer, so a caller need not ask whether it is already running.
  EXPECT_EQ(relay->timers.count(), timers + 1);
  Runner::frame();
  // The step is the length of the frame just run, so a frame has to pass before it is read.
  EXPECT_FLOAT_EQ(zone::FrameTimer::step(), tb::kFrameSeconds);
  // The timer sits on the relay object, which outlives this test, so it has to be taken off again
  // through the same handle.
  tick.stop(relayHandle);
  EXPECT_FALSE(tick.running());
  EXPECT_EQ(relay->timers.count(), timers);
  // Animatable objects by the services' rule: 0 is nobody.
  EXPECT_EQ(zone::animatable(0), nullptr);
  EXPECT_NE(zone::animatable(Runner::handle("01_guy1")), nullptr);
  EXPECT_EQ(zone::animatable(Runner::handle("01_01_wp_fixed")), nullptr);
}

// Last: it moves through the rooms with more than one camera.
TEST_F(Loc1Shared, TurningToAnotherCameraOfARoomKeepsTheRoomOnScreen) {
  // Google Test runs the tests of a suite in the order they are written unless told to shuffle
  // them; that order alone keeps this one at the end.
  tb::expectTurnsKeepTheirRoom(1, {24, 26, 30, 31});
}

}  // namespace

// The game interface on its fixture location, in the test process: the kit's panel
// resources load with a clean log, the play-thread adders build their records from the
// scene's objects, and the panel helpers place overlays and fade material passes (on a
// thread table and helpers of the test's own, the code the game interface runs). Real
// Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "sc-hdr/ginterface/PanelHelpers.h"
#include "sc-hdr/ginterface/PlayThreads.h"
#include "services/MaterialServices.h"
#include "services/OverlayServices.h"

#include <OgreFont.h>
#include <OgreFontManager.h>
#include <OgreMaterialManager.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using tb::occurrences;

// Pads to at least two digits: 3 gives "03" and 10 gives "10". The resource names below are built
// with it.
std::string two(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

// A room with a numbered family of active zones and their visible models.
std::string roomNodes() {
  // Both families get the numbers 01 to 03. The zero is already part of the family name, so the
  // loop must stay below 10. The two names differ just by "az_", which is how a zone is matched
  // with its visible model.
  std::string s;
  for (const char* family : {"01_05_az_ticketroom_0", "01_05_ticketroom_0"})
    for (int i = 1; i <= 3; ++i) s += tb::scriptNode(family + std::to_string(i));
  return s;
}

// The tests share one running game, started for the first of them. What a test changes in the
// scene or the log is therefore still there for the next, which is why they use names of their own
// and compare with the log as it was before.
class GameInterface : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The game is started once in a process. If the suite is set up again, for instance when the
    // tests are repeated, the running game is kept.
    if (s_dir) return;
    s_dir = &kt::programDir("ginterface");
    // Outside every chapter of location 1 and as a restored game, the location's scenario
    // adds, hides and shows nothing: the log holds the panel's own problems only.
    tb::GameRunner::start(
        s_dir->path(),
        {{"opt.game_state", "100"}, {"var.cur_loc", "1"}, {"var.game_progress", "30"}, {"opt.load_from_save", "1"}},
        roomNodes());
    // Five frames let the location run before the first test looks at it.
    tb::GameRunner::frames(5);
  }

  static OBJECT_HANDLE handle(const std::string& name) { return tb::GameRunner::handle(name); }

  static kt::TempDir* s_dir;
};
kt::TempDir* GameInterface::s_dir = nullptr;

// --- The kit ----------------------------------------------------------------------

TEST_F(GameInterface, EveryPanelResourceLoadsWithACleanLog) {
  // Goes through materials, item pictures, fonts, overlay templates and strings in turn, and asks
  // for the logged problems last, so that trouble caused by any of these loads is included.
  Ogre::MaterialManager& mm = Ogre::MaterialManager::getSingleton();
  std::vector<std::string> materials = {"00_ginterface/item", "00_ginterface/item/help", "pe/help_magic",
                                        "interf/border_hint", "interf/border_center_hint"};
  // Item numbers run from 101 to 165, so 65 materials join the five above; the pictures further
  // down use the same range.
  for (int id = 101; id <= 165; ++id) materials.push_back("00_ginterface/item/" + std::to_string(id));
  // The buttons of the panel's menus.
  std::vector<std::string> buttons = {"menu",      "menu_fx",       "hint",          "hint_fx", "inv_main_bk",
                                      "empty",     "back",          "back_fx",       "back_bk", "hintmg",
                                      "hintmg_fx", "inv_help_line", "inv_help_light"};
  for (int i = 1; i <= 10; ++i)
    for (const char* b : {"inv_", "inv_fx_", "inv_light_"}) buttons.push_back(b + two(i));
  // The inventory buttons are numbered from 01 to 10, but the digits from 00 to 09, hence the
  // different bounds of the two loops.
  for (int i = 0; i < 10; ++i) buttons.push_back("num_" + two(i));
  // 13 named buttons, 3 times 10 for the inventory and 10 digits. The sum guards the lists
  // themselves against a lost or doubled entry.
  EXPECT_EQ(buttons.size(), 53u);
  for (const std::string& b : buttons) materials.push_back("00_ginterface/menuitems/" + b);
  for (const std::string& name : materials) {
    Ogre::MaterialPtr m = mm.getByName(name);
    // An unknown name gives an empty pointer, so this must be checked before the material is used.
    // The counts below are asserted for the same reason, as each guards the index 0 that follows.
    ASSERT_TRUE(m) << name;
    // Loading also brings in the textures, so a picture that is missing has the chance to reach
    // the log that is checked at the end.
    m->load();
    ASSERT_GT(m->getNumTechniques(), 0u) << name;
    ASSERT_GT(m->getTechnique(0)->getNumPasses(), 0u) << name;
    EXPECT_GT(m->getTechnique(0)->getPass(0)->getNumTextureUnitStates(), 0u) << name;
  }
  // The back button sweeps a texture over its second pass.
  Ogre::Technique* back = mm.getByName("00_ginterface/menuitems/back")->getTechnique(0);
  // Asserted and not just expected, because the next line takes the pass with index 1.
  ASSERT_EQ(back->getNumPasses(), 2u);
  EXPECT_EQ(back->getPass(1)->getNumTextureUnitStates(), 2u);
  // An item's picture has a pass for its base and for each of its parts.
  EXPECT_EQ(mm.getByName("00_ginterface/item/117")->getTechnique(0)->getNumPasses(), 6u);

  // The item pictures are also loaded directly by file name, from 00_inv_101_01.tga to
  // 00_inv_165_01.tga, and not through the materials.
  for (int id = 101; id <= 165; ++id) {
    Ogre::TexturePtr t =
        Ogre::TextureManager::getSingleton().load("00_inv_" + std::to_string(id) + "_01.tga", "General");
    EXPECT_GT(t->getWidth(), 0u) << id;
  }

  std::vector<std::string> fonts = {"00_font_02"};
  for (int i = 0; i < 10; ++i) fonts.push_back("00_font_counter_" + two(i));
  for (const std::string& f : fonts) {
    Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(f, "General");
    ASSERT_TRUE(font) << f;
    // The font must be loaded first: that is when its glyph table is filled and its material
    // "Fonts/" plus the name comes into being, and both are checked below.
    font->load();
    // An all-zero rectangle is what the font gives for a character it does not hold. The digit 7
    // stands for the digits that the counters need.
    EXPECT_NE(font->getGlyphTexCoords('7'), Ogre::Font::UVRect(0, 0, 0, 0)) << f;
    // The counters and the hint fade their fonts through these materials.
    EXPECT_TRUE(mm.getByName("Fonts/" + f)) << f;
  }

  Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
  const std::pair<const char*, const char*> templates[] = {{"Comment", "TextArea"},
                                                           {"CounterComment", "TextArea"},
                                                           {"HintComment", "TextArea"},
                                                           {"BasicBorderPanel2", "BorderPanel"}};
  for (const auto& t : templates) {
    // The type is left open in the call, so the element's type name shows what the template itself
    // declares.
    Ogre::OverlayElement* e = om.createOverlayElementFromTemplate(t.first, "", std::string("kit_") + t.first);
    EXPECT_EQ(e->getTypeName(), t.second) << t.first;
    // Element names must be unique in the overlay manager, so each probe is removed again to leave
    // its name free.
    om.destroyOverlayElement(e);
  }

  std::vector<int> strings = {42, 73, 78, 79, 657};
  for (int i = 0; i <= 20; ++i) strings.push_back(i);
  for (int i = 7001; i <= 7057; ++i)
    if (i != 7049) strings.push_back(i);  // no step shows 7049, and the kit has none
  // A missing string is not an error but comes back as this fixed text, so the check is that the
  // result differs from it.
  for (int id : strings) EXPECT_NE(g_app.strings.getString(id), u"string not found!") << id;
  EXPECT_EQ(g_app.strings.getString(12), u"12");

  // This check has to stay last, since it speaks for everything loaded above.
  EXPECT_EQ(tb::GameRunner::problems(), "") << "the game logged problems";
}

// The interface finds its partners by name, so a fixture that lacks one would make the other tests
// fail in ways that are hard to trace. Objects are checked in the game's registry, effects in
// Ogre's scene.
TEST_F(GameInterface, TheFixtureLocationHoldsWhatTheInterfaceTalksTo) {
  for (const char* name : {"00_game_interface", "Camera",          "00_cursor",
                           "00_help_particle",  "00_help_bbord",   "01_guy",
                           "01_cam_move",       "02_dialogs",      "00_loader",
                           "interface",         "00_hint",         "00_movies",
                           "00_tutorial",       "01_items",        "journal",
                           "00_pick_01",        "00_pick_02",      "00_downexplode_01",
                           "00_downexplode_02", "00_upexplode_01", "00_upexplode_02"})
    EXPECT_TRUE(tb::GameRunner::object(name)) << name;
  // The kind is taken from the handle, and the hero's must say hero: having an object of that name
  // is not enough.
  EXPECT_EQ(handleKind(handle("01_guy")), KIND_HERO);
  // The effects are looked up a second time in the scene manager itself. Seven of the eight
  // particle systems are also objects in the list above; cur_new_loc is checked here alone.
  Ogre::SceneManager* sm = g_app.sceneMgr;
  for (const char* ps : {"cur_new_loc", "00_help_particle", "00_pick_01", "00_pick_02", "00_downexplode_01",
                         "00_downexplode_02", "00_upexplode_01", "00_upexplode_02"})
    EXPECT_TRUE(sm->hasParticleSystem(ps)) << ps;
  EXPECT_TRUE(sm->hasBillboardSet("00_help_bbord"));
  EXPECT_EQ(g_app.options.getVarI("cur_loc"), 1);
}

// The in-process runner posts into the real queue, and the fixture's echo answers.
TEST_F(GameInterface, AnEchoAnswersANotifyOfTheRunner) {
  // The notify goes through the game's queue and is answered by a script, so the reply takes some
  // frames. The test waits up to 20 of them for the probe file and then checks in the log that the
  // sender's name arrived too.
  tb::GameRunner::notify("01_items", 3210, "test_probe");
  ASSERT_TRUE(tb::GameRunner::framesUntil(
      [] { return kt::readFile(s_dir->file("probe.txt")).find("heard 3210 from 01_items") != std::string::npos; }, 20));
  EXPECT_NE(tb::GameRunner::log().find("test_echo 01_items: notify 3210 from test_probe"), std::string::npos);
}

// --- The play threads --------------------------------------------------------------

TEST_F(GameInterface, AddersBuildTheirTasks) {
  // Each row calls one adder on an empty table and names the record it must leave. An adder's
  // number goes to param or to param2 depending on the task: 120 for use is in param, while the
  // 83101 of a room load is in param2.
  struct Case {
    const char* what;
    // Takes the table as an argument, so that every case can work on a fresh one.
    std::function<void(PlayThreads&)> add;
    int type, param, param2, objects, warnings;  // warnings: failed name look-ups logged
    std::vector<std::string> names;    // the objects' scene names ("" for handle 0)
    // An empty list means that the visuals are not compared, whereas an entry of "" demands handle
    // 0.
    std::vector<std::string> visuals;  // checked when given
  };
  // The family case captures these two arrays by reference, and the checks after the loop use them
  // again, so they must outlive the table of cases.
  int rooms[3] = {5, 5, 6};
  int cams[3] = {1, 2, 3};
  // With a count of 3 the name is a stem and gets _01 to _03; with a count of 1 it is taken as it
  // stands. The visual is found by dropping "az_" from the name. Tasks that need no scene object,
  // such as saving, still hold one object with handle 0, but the two dialog tasks hold none.
  const Case cases[] = {
      {"a family of three zones",
       [&](auto& s) { s.__TASKAddObjEx(TT_CLICK, 0, "01_05_az_ticketroom", 3, rooms, cams, 1, 0); },
       TT_CLICK,
       0,
       0,
       3,
       0,
       {"01_05_az_ticketroom_01", "01_05_az_ticketroom_02", "01_05_az_ticketroom_03"},
       {"01_05_ticketroom_01", "01_05_ticketroom_02", "01_05_ticketroom_03"}},
      {"one zone keeps its name",
       [](auto& s) { s.__TASKAddObjEx(TT_USE, 120, "01_05_az_ticketroom_02", 1, nullptr, nullptr, 1, 0); },
       TT_USE,
       120,
       0,
       1,
       0,
       {"01_05_az_ticketroom_02"},
       {"01_05_ticketroom_02"}},
      {"a name without az_ is its own visual",
       [](auto& s) { s.__TASKAddObjEx(TT_VISIBILITY, 0, "01_05_ticketroom_01", 1, nullptr, nullptr, 0, 0); },
       TT_VISIBILITY,
       0,
       0,
       1,
       0,
       {"01_05_ticketroom_01"},
       {"01_05_ticketroom_01"}},
      {"load room", [](auto& s) { s.taskAddLoadRoom(83101); }, TT_LOAD_ROOM, 0, 83101, 1, 0, {""}, {""}},
      {"remove from the inventory", [](auto& s) { s.taskAddRemoveInv(105); }, TT_REMOVE_INV, 0, 105, 1, 0, {""}, {""}},
      {"save the game", [](auto& s) { s.taskAddSaveGame(); }, TT_SAVE_GAME, 0, 0, 1, 0, {""}, {""}},
      {"show the panel", [](auto& s) { s.taskAddShowInter(1); }, TT_SHOW_INTER, 0, 1, 1, 0, {""}, {""}},
      {"show a task", [](auto& s) { s.taskAddShowTask(110); }, TT_SHOW_TASK, 110, 0, 1, 0, {""}, {""}},
      {"notify", [](auto& s) { s.taskAddNotify("02_dialogs", 5); }, TT_NOTIFY, 5, 0, 1, 0, {"02_dialogs"}, {}},
      {"cut scene", [](auto& s) { s.taskAddCutScene("00_movies", 7); }, TT_CUT_SCENE, 7, 0, 1, 0, {"00_movies"}, {}},
      {"dialog", [](auto& s) { s.taskAddDialog(4001); }, TT_DIALOG, 4001, 0, 0, 0, {}, {}},
      {"custom dialog", [](auto& s) { s.taskAddDialogCustom(); }, TT_DIALOG_CUSTOM, 0, 0, 0, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayThreads s;  // a fresh table, as a new game interface has it
    s.threadAdd();
    // The log is copied before the call, and cutting off that length afterwards leaves what this
    // adder wrote.
    const std::string before = tb::GameRunner::log();
    c.add(s);
    const std::string logged = tb::GameRunner::log().substr(before.size());
    // Checked first because the record read next exists only if the adder counted its task.
    ASSERT_EQ(s.threads[0].taskCount, 1);
    const __TASK& t = *s.task(0, 0);
    EXPECT_EQ(t.taskType, c.type);
    EXPECT_EQ(t.param, c.param);
    EXPECT_EQ(t.param2, c.param2);
    EXPECT_EQ(t.state, kTaskInitialised);
    ASSERT_EQ(t.objectCount, c.objects);
    for (size_t i = 0; i < c.names.size(); ++i) {
      // The empty name stands for handle 0 and is not looked up.
      const OBJECT_HANDLE h = c.names[i].empty() ? 0 : handle(c.names[i]);
      EXPECT_EQ(t.objects[i].object, h) << i;
      EXPECT_EQ(t.objects[i].hintObject, h) << i;
      if (i < c.visuals.size()) {
        EXPECT_EQ(t.objects[i].visual, c.visuals[i].empty() ? 0 : handle(c.visuals[i])) << i;
      }
      EXPECT_EQ(t.objects[i].helpValue, -1);
      EXPECT_EQ(t.objects[i].conditionCount, 0);
    }
    // The failed look-ups are counted, and no row allows one. A wrongly built name would turn up
    // here as well as in the handles above.
    EXPECT_EQ(occurrences(logged, "WARNING: Can't find object ["), c.warnings) << logged;
  }
  // The family's rooms and cameras, and the show flags the general adder gives.
  PlayThreads s;
  s.threadAdd();
  // The last two arguments are the show flag and the number of texture parts. They are 0 and 4
  // here, unlike the 1 and 0 of the rows above, so that a swap of the two or a fixed default would
  // be noticed.
  s.__TASKAddObjEx(TT_CLICK, 0, "01_05_az_ticketroom", 3, rooms, cams, 0, 4);
  const __TASK& t = *s.task(0, 0);
  EXPECT_EQ(t.textureParts, 4);
  EXPECT_EQ(t.showOrSkip, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t.objects[i].room, rooms[i]);
    EXPECT_EQ(t.objects[i].cam, cams[i]);
    EXPECT_EQ(t.objects[i].showFlag, 0);
  }
  // The optional last argument of the notify adder ends up in showOrSkip. This is the second task
  // of the same thread, hence index 1.
  s.taskAddNotify("02_dialogs", 5, 1);
  EXPECT_EQ(s.task(0, 1)->showOrSkip, 1) << "the skip flag";
}

// A pick task is opened by hand and then filled one object at a time. Each call adds to the last
// task of the last thread and leaves the task's own number, 105, as it was.
TEST_F(GameInterface, PickedObjectsJoinTheOpenPickTask) {
  PlayThreads s;
  s.threadAdd();
  // This hands out the next slot without counting it. The caller fills it in and then raises
  // taskCount, as is done below; until then the slot is not part of the thread.
  __TASK* pick = s.nextFreeTask();
  ASSERT_TRUE(pick);
  s.taskInit(*pick, TT_PICK, 105);
  // A value that the adder does not use, so that the 2 expected in the loop must have been written
  // by it.
  pick->textureParts = 7;
  ++s.lastThread()->taskCount;
  const std::string before = tb::GameRunner::log();
  for (int i = 1; i <= 3; ++i) {
    // The camera passed is i, so object 0 gets camera 1, and the checks below look for i + 1.
    s.taskAddPikedObj(("01_05_az_ticketroom_0" + std::to_string(i)).c_str(), 5, i, 1);
    EXPECT_EQ(s.task(0, 0)->objectCount, i);
    EXPECT_EQ(s.task(0, 0)->textureParts, 2);
  }
  s.taskSetStartWithoutImage(1);
  const __TASK& t = *s.task(0, 0);
  EXPECT_EQ(t.startWithoutImage, 1);
  EXPECT_EQ(t.param, 105);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t.objects[i].object, handle("01_05_az_ticketroom_0" + std::to_string(i + 1)));
    EXPECT_EQ(t.objects[i].visual, handle("01_05_ticketroom_0" + std::to_string(i + 1)));
    EXPECT_EQ(t.objects[i].cam, i + 1);
  }
  const std::string logged = tb::GameRunner::log().substr(before.size());
  // The log counts threads and tasks from 1 but objects from 0: the first object is "p = 0" and
  // the third "p = 2".
  EXPECT_NE(logged.find("threads = 1 task = 1 p = 0"), std::string::npos) << logged;
  EXPECT_NE(logged.find("threads = 1 task = 1 p = 2"), std::string::npos) << logged;
}

// A thread gets its name after it has been added, since threadName works on the last one. Three
// threads are made: "hall", one without a name, and "hall" again.
TEST_F(GameInterface, ThreadsAreFoundByNameAndKeepTheirLoopFlag) {
  PlayThreads s;
  s.threadAdd();
  s.threadName("hall");
  s.threadAdd();
  s.lastThread()->loop = 1;
  s.taskAddDialog(4001);
  s.threadAdd();
  s.threadName("hall");
  EXPECT_EQ(s.getThread("hall"), &s.threads[0]) << "the first of two threads with that name";
  // The names are compared with regard to case.
  EXPECT_EQ(s.getThread("Hall"), nullptr);
  EXPECT_EQ(s.getThread("cellar"), nullptr);
  EXPECT_EQ(s.getThread(""), &s.threads[1]) << "the first thread without a name";
  EXPECT_EQ(s.threads[1].loop, 1);
  EXPECT_EQ(s.threads[0].loop, 0);
  EXPECT_EQ(s.threads[1].id, 1);
  // -1 says that no task of the thread has been started yet, as 0 would already mean the first
  // one.
  EXPECT_EQ(s.threads[1].currentTask, -1);
  EXPECT_EQ(s.threads[1].helpState, HELP_ON);
  // A new run of the scenario starts every thread afresh.
  s.threadCount = 0;
  // Setting the count to 0 leaves the old records in memory, so threadAdd has to clear them. Its
  // argument is the help state, which is HELP_ON when left out.
  s.threadAdd(0);
  s.threadAdd();
  // This slot had its loop flag set and held a dialog task before, so the zeros here show that the
  // thread was really reset.
  EXPECT_EQ(s.threads[1].loop, 0);
  EXPECT_EQ(s.threads[1].taskCount, 0);
  EXPECT_EQ(s.threads[0].helpState, 0);
  // Both "hall" threads are out of reach: the first slot was reset, and the third now lies beyond
  // the count, where the search does not look.
  EXPECT_EQ(s.getThread("hall"), nullptr);
}

// Task slots are used again without being wiped, and taskInit resets some fields but not all. The
// test writes marks into a slot, runs a second adder over it and records which marks survive.
TEST_F(GameInterface, AReusedTaskSlotKeepsWhatTaskInitLeaves) {
  PlayThreads s;
  s.threadAdd();
  s.taskAddLoadRoom(83101);
  __TASK& slot = *s.task(0, 0);
  slot.name = "02_01_crane";
  slot.objects[0].room = 9;
  slot.objects[0].done = 1;
  slot.objects[0].visualAction = 2;
  // The scenario runs again: the slot is used by another adder.
  s.threadCount = 0;
  s.threadAdd();
  s.taskAddDialog(4002);
  const __TASK& again = *s.task(0, 0);
  EXPECT_EQ(again.taskType, TT_DIALOG);
  // The dialog adder does not set param2, so the room number of the earlier task is still there.
  // Code that reads param2 must first look at the task type.
  EXPECT_EQ(again.param2, 83101);
  EXPECT_EQ(again.name, "02_01_crane");
  EXPECT_EQ(again.objectCount, 0);
  // The object's room survives as well, whereas its done mark and visual action are cleared and
  // its show flag goes back to 1. An adder that needs a room has to write it itself.
  EXPECT_EQ(again.objects[0].room, 9);
  EXPECT_EQ(again.objects[0].done, 0);
  EXPECT_EQ(again.objects[0].visualAction, 0);
  EXPECT_EQ(again.objects[0].showFlag, 1);
}

// Every table has a fixed size. What does not fit is refused with a line in the log, and the
// counts stay at the limit, so the records behind them are not overrun.
TEST_F(GameInterface, AdditionsBeyondTheLimitsAreRefused) {
  PlayThreads s;
  std::string before = tb::GameRunner::log();
  // Without a thread there is nowhere to put a task or an object. Both calls must return after
  // logging and must not create a thread on their own.
  s.taskAddDialog(1);
  s.taskAddPikedObj("01_05_az_ticketroom_01", 5, 1, 1);
  EXPECT_EQ(s.threadCount, 0);
  EXPECT_EQ(occurrences(tb::GameRunner::log().substr(before.size()), "before any"), 2);

  // One more than fits is tried. The logged number is that of the refused entry: 65 for threads
  // and 257 for tasks, so the limits are 64 and 256.
  for (int i = 0; i < kMaxThreads + 1; ++i) s.threadAdd();
  EXPECT_EQ(s.threadCount, kMaxThreads);
  EXPECT_NE(tb::GameRunner::log().find("thread 65 refused"), std::string::npos);
  for (int i = 0; i < kMaxTasks + 1; ++i) s.taskAddDialog(i);
  EXPECT_EQ(s.lastThread()->taskCount, kMaxTasks);
  EXPECT_NE(tb::GameRunner::log().find("task 257 refused"), std::string::npos);

  // The next thread is again number 1 and starts empty, which the object limits below and the
  // index checks at the end rely on.
  s.threadCount = 1;
  s.threadAdd();
  // An adder that asks for too many objects at once is refused as a whole: no shortened task is
  // left behind.
  s.__TASKAddObjEx(TT_CLICK, 0, "01_05_az_ticketroom", kMaxTaskObjects + 1, nullptr, nullptr, 1, 0);
  EXPECT_EQ(s.lastThread()->taskCount, 0);
  __TASK* pick = s.nextFreeTask();
  s.taskInit(*pick, TT_PICK, 101);
  ++s.lastThread()->taskCount;
  // Objects added one by one are treated differently: the first 16 stay, and the 17th alone is
  // refused.
  for (int i = 0; i < kMaxTaskObjects + 1; ++i) s.taskAddPikedObj("01_05_az_ticketroom_01", 5, 1, 1);
  EXPECT_EQ(s.lastTask()->objectCount, kMaxTaskObjects);
  EXPECT_NE(tb::GameRunner::log().find("task object 17 refused"), std::string::npos);

  // The look-ups check their index against what is in use and give null outside it. With two
  // threads, 2 is already too high, and with one task so is task 1; the last valid object index is
  // one below the limit.
  EXPECT_EQ(s.thread(-1), nullptr);
  EXPECT_EQ(s.thread(2), nullptr);
  EXPECT_EQ(s.task(1, 1), nullptr);
  EXPECT_EQ(s.taskObject(1, 0, kMaxTaskObjects), nullptr);
  EXPECT_NE(s.taskObject(1, 0, kMaxTaskObjects - 1), nullptr);
  s.threadCount = 0;
  EXPECT_EQ(s.lastThread(), nullptr) << "a chapter can have no thread 0";
  EXPECT_EQ(s.lastTask(), nullptr);
}

// --- The panel helpers -------------------------------------------------------------

TEST_F(GameInterface, ACaptionIsStoredAtTheCentreOfItsRectangle) {
  PanelHelpers s;
  // Problems logged by earlier tests are left out by remembering the length of the text; only what
  // comes after it counts at the end.
  const size_t before = tb::GameRunner::problems().size();
  // A text area stands in a container.
  OverlayServices::overlayCreatePanel("__GameInterface/Button", 160, "__kit_button_box", nullptr, nullptr, nullptr,
                                      nullptr);
  // The text goes into the box made just above, so the two calls cannot change places.
  OverlayServices::overlayCreateFromTemplate("__GameInterface/Button", 160, "__kit_button_box", "__MenuItemBt_00kit",
                                             "Comment", "TextArea", nullptr, nullptr);
  ___OVERLAY ov;
  s.ovInit(ov, "__GameInterface/Button", "__kit_button_box", "__MenuItemBt_00kit", "Fonts/00_font_01");
  // Lengths are parts of a 1024 by 768 screen. The centre is half of 260, so 130 / 1024, across
  // and -10 + 32 / 2 = 6, so 6 / 768, down. The last argument is the string number whose text is
  // "Back".
  s.ovSet(ov, 0, 0.0f, -10.0f / 768, 260.0f / 1024, 32.0f / 768, 78);
  EXPECT_FLOAT_EQ(ov.position.x, 130.0f / 1024);
  EXPECT_FLOAT_EQ(ov.position.y, 6.0f / 768);
  EXPECT_FLOAT_EQ(ov.restPosition.y, 6.0f / 768);
  EXPECT_FLOAT_EQ(ov.size.x, 260.0f / 1024);
  EXPECT_FLOAT_EQ(ov.restSize.y, 32.0f / 768);
  Ogre::OverlayElement* e = tb::GameRunner::element("__MenuItemBt_00kit");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->getCaption(), "Back");
  EXPECT_FLOAT_EQ(e->getWidth(), 260.0f / 1024);
  EXPECT_TRUE(tb::GameRunner::overlayShown("__GameInterface/Button"));
  tb::GameRunner::frames(2);
  EXPECT_EQ(tb::GameRunner::problems().substr(before), "");
}

// For a panel the stored position is its left and top edge, unlike the centre that a caption gets.
// The material can be given in ovInit or replaced in ovCreate, and both ways are tried.
TEST_F(GameInterface, APanelKeepsItsMaterialWhenCreatedWithoutOne) {
  PanelHelpers s;
  const size_t before = tb::GameRunner::problems().size();
  ___OVERLAY ov;
  s.ovInit(ov, "__GameInterfacePanel", "__MenuItem_00kit", "", "00_ginterface/menuitems/menu");
  s.ovCreate(ov, 170, "", 896.0f / 1024, 640.0f / 768, 0.125f, 0.1666667f);
  EXPECT_EQ(ov.created, 1);
  EXPECT_EQ(ov.material, "00_ginterface/menuitems/menu");
  EXPECT_FLOAT_EQ(ov.restPosition.x, 896.0f / 1024);
  Ogre::OverlayElement* e = tb::GameRunner::element("__MenuItem_00kit");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->getMaterialName(), "00_ginterface/menuitems/menu");
  EXPECT_FLOAT_EQ(e->getLeft(), 896.0f / 1024);

  ___OVERLAY other;
  s.ovInit(other, "__GameInterfacePanel", "__MenuItem_01kit", "", "00_ginterface/menuitems/menu");
  // A material named here takes the place of the one from ovInit.
  s.ovCreate(other, 170, "00_ginterface/menuitems/hint", 0, 0, 0.1f, 0.1f);
  EXPECT_EQ(other.material, "00_ginterface/menuitems/hint");
  vec3 pos{0.5f, 0.25f, 0};
  // Moves the element on the screen and stores the size for hits, but leaves the record's own
  // position at 0. Code that reads the position afterwards gets the old place.
  s.ovSetPositionNt(other, pos, 0.2f, 0.3f);
  EXPECT_FLOAT_EQ(other.position.x, 0) << "the position is not stored";
  EXPECT_FLOAT_EQ(other.hitSize.y, 0.3f);
  EXPECT_FLOAT_EQ(tb::GameRunner::element("__MenuItem_01kit")->getLeft(), 0.5f);
  s.ovShowHide(other, 0);
  EXPECT_FALSE(tb::GameRunner::element("__MenuItem_01kit")->isVisible());
  s.ovDestroy(other);
  EXPECT_EQ(tb::GameRunner::element("__MenuItem_01kit"), nullptr);
  // Two frames are drawn after the panel has been destroyed, so that trouble that shows up in
  // rendering is logged before the comparison.
  tb::GameRunner::frames(2);
  EXPECT_EQ(tb::GameRunner::problems().substr(before), "");
}

TEST_F(GameInterface, APassFadesInOverOneSecondOfTicks) {
  PanelHelpers s;
  // The helper has no clock of its own: it advances by this length on each update, so it must be
  // set before the first one.
  s.frameSeconds = tb::kFrameSeconds;
  __MAT_PASS p;
  s.passInit(p);
  s.passHide(p);
  EXPECT_EQ(p.state, PASS_IDLE) << "a pass never shown does not fade out";
  s.passShow(p, 2);
  EXPECT_EQ(p.pass, 2);
  int ticks = 0;
  // The cap of 100 ticks keeps the test from hanging if the fade does not finish.
  while (p.state == PASS_FADING_IN && ticks < 100) {
    s.passUpdate(p);
    // passUpdate only works out the alpha; putting it on the material is left to the caller.
    MaterialServices::materialSetPassAlpha("00_ginterface/item/117", p.pass, p.alpha);
    tb::GameRunner::frame();
    ++ticks;
  }
  EXPECT_EQ(p.state, PASS_SHOWN);
  EXPECT_FLOAT_EQ(p.alpha, 1.0f);
  // Fifty ticks of 20 ms are one second; the state turns on the tick whose alpha passes 1.
  EXPECT_GE(ticks, 50);
  // 50 times 0.02 is exactly 1 on paper, but the float sum can fall just short of it and need one
  // more tick.
  EXPECT_LE(ticks, 51);
  EXPECT_FLOAT_EQ(tb::GameRunner::passAlpha("00_ginterface/item/117", 2), 1.0f);
  s.passHide(p);
  // 60 ticks are 1.2 s, enough for a fade of the same length as the first. The alpha must then be
  // 0 and not slightly below.
  for (int i = 0; i < 60 && p.state != PASS_IDLE; ++i) s.passUpdate(p);
  EXPECT_EQ(p.state, PASS_IDLE);
  EXPECT_FLOAT_EQ(p.alpha, 0.0f);
}

// The curves are plain functions of one number, so this test needs neither the fixture nor a
// running game.
TEST(PanelCurves, TheEasingCurvesAsTuned) {
  struct Point {
    float (*curve)(float);
    // Each point has its own tolerance, as some values are written down to fewer digits than
    // others.
    float x, y, tolerance;
  };
  // The points show the shapes: cubeFunc rises past 1, to about 1.108 at 0.56, before it settles
  // just below 1, and quadFunc goes up to 1 at the middle and back to 0. A caller must therefore
  // allow for values above 1.
  const Point points[] = {
      {PanelHelpers::cosFunc, 0, 0, 1e-6f},
      {PanelHelpers::cosFunc, 0.5f, 0.49996f, 1e-4f},
      {PanelHelpers::cosFunc, 1, 1, 1e-6f},
      {PanelHelpers::cubeFunc, 0, 0, 1e-6f},
      {PanelHelpers::cubeFunc, 1, 0.9999f, 1e-6f},
      {PanelHelpers::cubeFunc, 0.56f, 1.108f, 1e-3f},
      {PanelHelpers::cubeFunc, 0.98f, 0.9994f, 2e-4f},
      {PanelHelpers::cubeFunc2, 0.5f, 0.75f, 1e-6f},
      {PanelHelpers::cubeFunc2, 1, 1, 1e-6f},
      {PanelHelpers::quadFunc, 0.5f, 1, 1e-6f},
      {PanelHelpers::quadFunc, 1, 0, 1e-6f},
  };
  for (const Point& p : points) EXPECT_NEAR(p.curve(p.x), p.y, p.tolerance) << p.x;
  // 3.1415 as written: the curve ends a little short of 1.
  EXPECT_LT(PanelHelpers::cosFunc(1), 1.0f + 1e-7f);
  // In double the value lies about 2e-9 below 1, which is less than a float can tell apart from 1.
  // That is why the check above allows 1 itself.
  EXPECT_FLOAT_EQ(PanelHelpers::cosFunc(1), static_cast<float>((1 - std::cos(3.1415)) / 2));
}

}  // namespace

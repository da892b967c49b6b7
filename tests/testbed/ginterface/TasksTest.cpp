// Task execution on the game interface's fixture location: the threads of location 1's
// first chapter as its scenario builds them, and threads built with the adders for the
// task types and options no scenario uses, start, take the zones' 777 and the echoes'
// answers through the real message queue, save their progress in game variables and come
// back from them. Real Ogre with the GL render system in a real X window; the zones are
// boxes of the kit.
#include "ChapterStart.h"
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/GameObject.h"
#include "sc-hdr/00_ginterface.h"
#include "sc-hdr/readout/Inventory.h"
#include "sc-hdr/readout/ReadOut.h"
#include "sc-hdr/readout/Tasks.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

using tb::occurrences;

std::string box(const std::string& name) { return tb::boxNode(name); }

// Four numbered zones with their visible models, a door, a listener and a comment
// object that answer nothing, a camera manager whose answers the tests post, and a
// dialog player that answers a fifth of a second later.
std::string extraNodes() {
  std::string s;
  for (int i = 1; i <= 4; ++i) {
    const std::string n = "_0" + std::to_string(i);
    s += box("01_05_az_box" + n) + box("01_05_box" + n);
  }
  s += box("01_05_az_door") + box("01_05_door");
  s += tb::standIn("01_05_listener") + tb::standIn("01_perscomments") + tb::standIn("01_cam_move");
  s += tb::echoNode("02_dialogs", 200);
  return s;
}

class Tasks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("tasks");
    tb::GameRunner::start(s_dir->path(), {{"opt.game_state", "100"}, {"var.cur_loc", "0"}}, extraNodes());
    tb::GameRunner::frames(5);
  }

  // A fresh thread table, no wait outstanding, nothing on the pointer and every zone shown.
  void SetUp() override {
    Script_00_ginterface& s = gi();
    s.threadCount = 0;
    s.threads.clear();
    s.panelActive = 1;
    s.awaitedObject = -1;
    s.awaitedValue = 0;
    s.pointerItem = 0;
    s.lastItem = 0;
    s.interfaceHidden = 0;
    g_app.pickingOff = 0;
    OptionServices::setOptionI("load_from_save", 0);
    for (int i = 0; i < 4; ++i) {
      g_app.options.setVarI("thread_0" + std::to_string(i) + "_cur__TASK", 0);
      g_app.options.setVarI("thread_0" + std::to_string(i) + "_active_for_help", 0);
    }
    for (const std::string& n : zoneNames()) {
      ObjectServices::setVisible(handle(n), 1);
      g_app.options.setVarI(n + "@picked", 0);
      g_app.options.setVarI(n + "@used", 0);
    }
  }

  static std::vector<std::string> zoneNames() {
    return {"01_05_az_box_01", "01_05_az_box_02", "01_05_az_box_03", "01_05_az_box_04", "01_05_box_01",
            "01_05_box_02",    "01_05_box_03",    "01_05_box_04",    "01_05_az_door",   "01_05_door"};
  }

  static Script_00_ginterface& gi() { return tb::GameRunner::gameInterface(); }
  static OBJECT_HANDLE handle(const std::string& name) { return tb::GameRunner::handle(name); }
  static int visible(const std::string& name) { return ObjectServices::isObjVisible(handle(name)); }
  static int var(const std::string& name) { return tb::GameRunner::var(name); }
  static size_t mark() { return tb::GameRunner::log().size(); }
  static std::string since(size_t at) { return tb::GameRunner::log().substr(at); }
  static bool loggedSince(size_t at, const std::string& text) {
    return tb::GameRunner::framesUntil([&] { return since(at).find(text) != std::string::npos; }, 100);
  }

  // A notify to the game interface from `sender` (none when empty) with `item` on the
  // pointer, delivered by the next frame.
  static void post(int value, const std::string& sender = "", int item = 0) {
    gi().lastItem = item;
    gi().pointerItem = item;
    tb::GameRunner::notify("00_game_interface", value, sender);
    tb::GameRunner::frame();
    gi().pointerItem = 0;
  }

  // A pick task of item `item` over the first `count` numbered zones, as the scenario
  // opens one.
  static void addPick(int item, int count) {
    Script_00_ginterface& s = gi();
    s.taskInit(*s.nextFreeTask(), TT_PICK, item);
    ++s.lastThread()->taskCount;
    for (int i = 1; i <= count; ++i) s.taskAddPikedObj(("01_05_az_box_0" + std::to_string(i)).c_str(), 5, 1, 1);
  }

  static _PLAY_THREAD& thread(int i) { return *gi().thread(i); }

  // The first `count` threads started as a restored game starts them.
  static void restore(int count) {
    OptionServices::setOptionI("load_from_save", 1);
    for (int i = 0; i < count; ++i) gi().threadStart(thread(i));
    OptionServices::setOptionI("load_from_save", 0);
  }

  // The objects location 1's first chapter's main thread talks to before its second
  // dialog, as stand-ins that answer nothing (the test answers for them).
  static std::string mainStandIns() {
    return tb::standIn("01_25_base") + tb::standIn("01_02_az_admin") + tb::standIn("00_tutorial");
  }
  // The main thread of location 1's first chapter (thread 0) driven on to its task `task`,
  // each object it waits on answering as its script does: the loader's room refresh, the
  // room's base and the administrator reporting their 777, the camera manager its move,
  // the tutorial its end; the dialog player answers by itself. Assumes the chapter started.
  static void mainTo(int task) {
    struct Answer {
      int at;  // the task that waits for it
      int value;
      const char* sender;
    };
    const Answer answers[] = {{0, 555, "00_loader"},     {1, 777, "01_25_base"},  {3, 777, "01_25_base"},
                              {5, 80101, "01_cam_move"}, {9, 777, "00_tutorial"}, {10, 777, "01_02_az_admin"},
                              {12, 83002, "01_cam_move"}};
    const _PLAY_THREAD* main = readout::playThreads()->thread(0);
    ASSERT_TRUE(main && main->name == "main");
    while (main->currentTask < task) {
      const int now = main->currentTask;
      for (const Answer& a : answers)
        if (a.at == now) tb::GameRunner::notify("00_game_interface", a.value, a.sender);
      ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return main->currentTask != now; }, 100))
          << "main waits at its task " << now;
    }
    ASSERT_EQ(main->currentTask, task);
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* Tasks::s_dir = nullptr;

// --- Picks ------------------------------------------------------------------------

// The crystals of location 1's first chapter: a pick task of item 106 over five zones, in
// rooms 14 to 16, that the chapter shows with their visible models.
std::vector<std::string> crystalZones() { return tb::pickZones(scenario::loc1(), 0, "crystals"); }

TEST_F(Tasks, APickTaskCompletesOnTheLastFindAndEachFindHidesZoneAndVisual) {
  const std::vector<std::string> zones = crystalZones();
  ASSERT_EQ(zones, (std::vector<std::string>{"01_14_az_crystal_01", "01_15_az_crystal_01", "01_16_az_crystal_01",
                                             "01_16_az_crystal_02", "01_16_az_crystal_03"}));
  g_app.options.setVarI("item106", 0);
  tb::ChapterStart chapter(1, 0, extraNodes() + tb::zoneBoxes(zones));
  ASSERT_NO_FATAL_FAILURE(chapter.start());
  const _PLAY_THREAD* pick = readout::playThreads()->getThread("crystals");
  ASSERT_TRUE(pick);
  const std::string of = " (thread " + std::to_string(pick->id) + ")";
  auto threadVar = [&](const char* what) {
    char name[40];
    std::snprintf(name, sizeof name, "thread_%02d_%s", pick->id, what);
    return var(name);
  };
  const size_t at = chapter.mark;
  EXPECT_NE(since(at).find("\n\n* * * Task (type: 2) @0" + of + " started!"), std::string::npos);
  EXPECT_EQ(threadVar("cur__TASK"), 0);
  EXPECT_EQ(threadVar("active_for_help"), 0);
  for (const std::string& zone : zones) {
    EXPECT_EQ(visible(zone), 1) << zone << ": the chapter shows it";
    EXPECT_EQ(visible(visualName(zone)), 1) << zone;
  }

  tb::GameRunner::notify("00_game_interface", 777, "01_05_az_door");  // not one of the task's zones
  tb::GameRunner::frame();
  EXPECT_EQ(var("01_05_az_door@picked"), 0);
  EXPECT_EQ(visible("01_05_az_door"), 1);

  auto found = [](const char* zone) {
    tb::GameRunner::notify("00_game_interface", 777, zone);
    tb::GameRunner::frame();
  };
  found("01_15_az_crystal_01");
  EXPECT_EQ(visible("01_15_az_crystal_01"), 0);
  EXPECT_EQ(visible("01_15_crystal_01"), 0) << "the visual goes with its zone";
  EXPECT_EQ(visible("01_14_az_crystal_01"), 1);
  EXPECT_EQ(var("01_15_az_crystal_01@picked"), 1);
  EXPECT_EQ(threadVar("active_for_help"), 1) << "the first find puts the item on the panel";
  int slot = -1;
  for (int i = 0; i < 10; ++i) {
    const std::optional<readout::InventorySlot> r = readout::inventorySlot(i);
    if (r && r->occupied != 0 && r->itemId == 106) slot = i;
  }
  ASSERT_GE(slot, 0);
  const std::string ready = "item_0" + std::to_string(slot) + "_ready_to_use";

  // A second 777 from a found zone adds nothing and completes nothing.
  found("01_15_az_crystal_01");
  found("01_15_az_crystal_01");
  int done = 0;
  for (int i = 0; i < pick->tasks[0].objectCount; ++i) done += pick->tasks[0].objects[i].done;
  EXPECT_EQ(done, 1) << "not all picked";
  EXPECT_EQ(pick->currentTask, 0);
  EXPECT_EQ(var(ready), 0);

  for (const char* zone : {"01_14_az_crystal_01", "01_16_az_crystal_01", "01_16_az_crystal_02"}) {
    found(zone);
    EXPECT_EQ(pick->currentTask, 0) << zone;
  }
  found("01_16_az_crystal_03");
  EXPECT_EQ(pick->currentTask, 1) << "the fifth find completes";
  EXPECT_EQ(threadVar("cur__TASK"), 1);
  EXPECT_EQ(pick->tasks[0].state, kTaskEnded);
  EXPECT_EQ(var("item106"), 1);
  EXPECT_EQ(var(ready), 1);
  EXPECT_EQ(occurrences(since(at), "Task (type: 2) @0" + of + " complete!"), 1);
  for (const std::string& zone : zones) EXPECT_EQ(var(zone + "@picked"), 1) << zone;

  // An ended thread ignores the zones.
  found("01_05_az_box_04");
  EXPECT_EQ(var("01_05_az_box_04@picked"), 0);
  EXPECT_EQ(pick->currentTask, 1);
}

TEST_F(Tasks, AZoneWhoseConditionFailsIsNotPicked) {
  Script_00_ginterface& s = gi();
  s.threadAdd();
  addPick(132, 1);
  __TASK_OBJ& o = s.lastTask()->objects[0];
  o.conditions.resize(1);
  o.conditions[0] = {3, "01_05_lamp", 1};
  o.conditionCount = 1;
  g_app.options.setVarI("01_05_lamp", 2);
  s.threadStart(thread(0));
  const size_t at = mark();
  post(777, "01_05_az_box_01");
  EXPECT_NE(since(at).find("\n\nCHECK: 01_05_lamp == 3"), std::string::npos);
  EXPECT_EQ(visible("01_05_az_box_01"), 1);
  EXPECT_EQ(thread(0).currentTask, 0);
  g_app.options.setVarI("01_05_lamp", 3);
  post(777, "01_05_az_box_01");
  EXPECT_EQ(thread(0).currentTask, 1);
  EXPECT_EQ(visible("01_05_az_box_01"), 0);
}

// --- Chains -----------------------------------------------------------------------

// Location 1's first chapter's main thread: it hides the panel at its start and waits; its
// dialog after the first room's camera blocks the game's input, and the panel's show and the
// save after it complete in the delivery that ends the dialog.
TEST_F(Tasks, AChainRunsOnThroughTheTasksThatCompleteAtOnceAndWaitsOnTheDialog) {
  tb::ChapterStart chapter(1, 0, extraNodes() + mainStandIns());
  ASSERT_NO_FATAL_FAILURE(chapter.start());
  const _PLAY_THREAD& main = *readout::playThreads()->thread(0);
  EXPECT_EQ(readout::interfaceHidden(), 1);
  EXPECT_EQ(main.currentTask, 0) << "nothing completes at the start";
  tb::GameRunner::notify("00_game_interface", 555, "00_loader");  // any notify completes the first task
  tb::GameRunner::frame();
  EXPECT_EQ(main.currentTask, 1);

  ASSERT_NO_FATAL_FAILURE(mainTo(6));
  const size_t at = chapter.mark;
  ASSERT_TRUE(loggedSince(at, "test_echo 02_dialogs: notify 1000 from 00_game_interface"));
  EXPECT_EQ(readout::panelActive(), 0) << "the dialog blocks game input";
  EXPECT_EQ(g_app.pickingOff, 1);
  tb::GameRunner::notify("00_game_interface", 1000,
                         "01_05_listener");  // the dialog id from another object ends nothing
  tb::GameRunner::frame();
  EXPECT_EQ(main.currentTask, 6);

  // The closing id ends the dialog, and the tasks that complete at once run in the same
  // delivery, on to the tutorial's notify that waits.
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return main.currentTask != 6; }, 100));
  EXPECT_EQ(main.currentTask, 9);
  EXPECT_EQ(var("thread_00_cur__TASK"), 9);
  EXPECT_EQ(readout::interfaceHidden(), 0);
  EXPECT_EQ(readout::panelActive(), 1);
  const std::string log = since(at);
  const size_t dialogDone = log.find("Task (type: 4) @6 (thread 0) complete!");
  ASSERT_NE(dialogDone, std::string::npos);
  const size_t shown = log.find("Task (type: 22) @7 (thread 0) complete!", dialogDone);
  EXPECT_NE(shown, std::string::npos);
  EXPECT_NE(log.find("Task (type: 23) @8 (thread 0) complete!", shown), std::string::npos);
}

// The comment thread as location 1's first chapter builds it: the location created anew on
// a new game at "game_progress" 0 and its game started by the loader's 555.
TEST_F(Tasks, TheCommentThreadLoopsSavingZeroAndOneInTurn) {
  tb::ChapterStart chapter(1, 0, extraNodes());
  ASSERT_NO_FATAL_FAILURE(chapter.start());
  PlayThreads* threads = readout::playThreads();
  ASSERT_TRUE(threads);
  const _PLAY_THREAD* comments = threads->getThread("perscomments");
  ASSERT_TRUE(comments) << "the chapter has its comment thread";
  ASSERT_TRUE(comments->loop);
  char savedVar[32];
  std::snprintf(savedVar, sizeof savedVar, "thread_%02d_cur__TASK", comments->id);
  const size_t at = chapter.mark;
  std::vector<int> saved = {var(savedVar)};
  for (int comment : {1500, 1501}) {
    // The comment object sets the dialog and reports; the dialog plays and answers.
    g_app.options.setVarI("dialog_custom", comment);
    tb::GameRunner::notify("00_game_interface", 777, "01_perscomments");
    tb::GameRunner::frame();
    saved.push_back(var(savedVar));
    const std::string asked = "test_echo 02_dialogs: notify " + std::to_string(comment) + " from 00_game_interface";
    ASSERT_TRUE(loggedSince(at, asked));
    ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return comments->currentTask == 0; }, 100));
    saved.push_back(var(savedVar));
  }
  EXPECT_EQ(saved, (std::vector<int>{0, 1, 0, 1, 0}));
  const std::string told = "test_echo 01_perscomments: notify 1 from 00_game_interface";
  EXPECT_TRUE(tb::GameRunner::framesUntil([&] { return occurrences(since(at), told) == 3; }, 20));
  EXPECT_EQ(readout::panelActive(), 1);
}

TEST_F(Tasks, ALoopingThreadWhoseTasksAllCompleteAtOnceStopsAfterOneLap) {
  Script_00_ginterface& s = gi();
  s.threadAdd();
  s.lastThread()->loop = 1;
  s.__TASKAddObjEx(TT_SET_VAR, 7, "", 0, nullptr, nullptr, 1, 0)->name = "05_lap_a";
  s.__TASKAddObjEx(TT_SET_VAR, 8, "", 0, nullptr, nullptr, 1, 0)->name = "05_lap_b";
  // A fake click alone in a looping thread runs its own thread's test from its start.
  s.threadAdd();
  s.lastThread()->loop = 1;
  s.__TASKAddObjEx(TT_FAKE_CLICK, handle("01_05_az_door"), "", 0, nullptr, nullptr, 1, 0);
  const size_t at = mark();
  s.threadStart(thread(0));
  s.threadStart(thread(1));
  post(5);
  const std::string stops = "its tasks all completed at once for a whole lap; the thread stops";
  EXPECT_EQ(occurrences(since(at), "Thread 0: " + stops), 1);
  EXPECT_EQ(occurrences(since(at), "Thread 1: " + stops), 1);
  EXPECT_EQ(thread(0).currentTask, 2);
  EXPECT_EQ(thread(1).currentTask, 1);
  EXPECT_EQ(var("05_lap_a"), 7);
  EXPECT_EQ(var("05_lap_b"), 8);
  post(5);
  EXPECT_EQ(occurrences(since(at), stops), 2) << "a stopped thread stays stopped";
}

// --- The camera -------------------------------------------------------------------

TEST_F(Tasks, ACameraTaskAsksForItsCameraAndEndsOnlyOnThatAnswer) {
  Script_00_ginterface& s = gi();
  g_app.options.setVarI("cur_room", 7);
  s.threadAdd();
  s.__TASKAddObjEx(TT_CAMERA, 0, "", 0, nullptr, nullptr, 1, 0)->param2 = 2;
  const size_t at = mark();
  s.threadStart(thread(0));
  ASSERT_TRUE(loggedSince(at, "test_echo 01_cam_move: notify 80702 from 00_game_interface"));
  post(80701, "01_cam_move");
  post(80702, "01_05_listener");
  post(80702);
  EXPECT_EQ(thread(0).currentTask, 0);
  EXPECT_EQ(s.panelActive, 0);
  post(80702, "01_cam_move");
  EXPECT_EQ(thread(0).currentTask, 1);
  EXPECT_EQ(s.panelActive, 1);
  EXPECT_EQ(occurrences(since(at), "test_echo 01_cam_move: notify"), 1);
  g_app.options.setVarI("cur_room", 0);
}

// The room tasks of location 1's first chapter's main thread: room 1 (its first camera,
// 80101) and camera 83002 (as given).
TEST_F(Tasks, ARoomTaskAsksForTheRoomsFirstCameraOrTheCameraGiven) {
  for (const auto& row : {std::pair<int, int>{5, 80101}, {12, 83002}}) {
    SCOPED_TRACE(row.second);
    tb::ChapterStart chapter(1, 0, extraNodes() + mainStandIns());
    ASSERT_NO_FATAL_FAILURE(chapter.start());
    const size_t at = mark();
    ASSERT_NO_FATAL_FAILURE(mainTo(row.first));
    const _PLAY_THREAD& main = *readout::playThreads()->thread(0);
    const std::string asked = "test_echo 01_cam_move: notify " + std::to_string(row.second) + " from 00_game_interface";
    ASSERT_TRUE(loggedSince(at, asked));
    EXPECT_EQ(g_app.input->pointerActive, 0);
    tb::GameRunner::notify("00_game_interface", row.second, "01_05_listener");
    tb::GameRunner::frame();
    EXPECT_EQ(main.currentTask, row.first);
    tb::GameRunner::notify("00_game_interface", row.second, "01_cam_move");
    tb::GameRunner::frame();
    EXPECT_EQ(main.currentTask, row.first + 1);
  }
}

// --- Restore ----------------------------------------------------------------------

TEST_F(Tasks, ARestoredPickTaskNeedsOnlyTheObjectsNotSavedAsPicked) {
  Script_00_ginterface& s = gi();
  s.threadAdd();
  s.taskAddShowInter(1);
  addPick(140, 4);
  s.threadAdd();
  s.__TASKAddObjEx(TT_USE, 141, "01_05_az_door", 1, nullptr, nullptr, 1, 0);
  s.__TASKAddObjEx(TT_USE, 142, "01_05_az_box", 2, nullptr, nullptr, 1, 0);
  g_app.options.setVarI("thread_00_cur__TASK", 1);
  g_app.options.setVarI("thread_00_active_for_help", 1);
  g_app.options.setVarI("thread_01_cur__TASK", 1);
  g_app.options.setVarI("thread_01_active_for_help", 0);
  g_app.options.setVarI("01_05_az_box_01@picked", 1);
  g_app.options.setVarI("01_05_az_box_03@picked", 1);
  g_app.options.setVarI("01_05_az_box_02@used", 1);
  restore(2);
  EXPECT_EQ(thread(0).currentTask, 1);
  EXPECT_EQ(thread(0).activeForHelp, 1);
  EXPECT_EQ(thread(1).activeForHelp, 0);
  const __TASK& pick = thread(0).tasks[1];
  EXPECT_EQ((std::vector<int>{pick.objects[0].done, pick.objects[1].done, pick.objects[2].done, pick.objects[3].done}),
            (std::vector<int>{1, 0, 1, 0}));
  EXPECT_EQ(thread(1).tasks[1].objects[1].done, 1) << "a used object comes back used";

  post(777, "01_05_az_box_02");
  EXPECT_EQ(thread(0).currentTask, 1);
  post(777, "01_05_az_box_04");
  EXPECT_EQ(thread(0).currentTask, 2);
  EXPECT_EQ(var("item140"), 1);
  // The use task's other target takes the item and completes it.
  post(777, "01_05_az_box_01", 142);
  EXPECT_EQ(thread(1).currentTask, 2);
}

TEST_F(Tasks, ASavedIndexOutsideTheThreadLeavesItWithoutATask) {
  for (int saved : {500, -3}) {
    SetUp();
    Script_00_ginterface& s = gi();
    s.threadAdd();
    addPick(143, 2);
    g_app.options.setVarI("thread_00_cur__TASK", saved);
    const size_t at = mark();
    restore(1);
    EXPECT_NE(since(at).find("WARNING: thread 0: the saved task " + std::to_string(saved) +
                             " is not one of its 1 tasks; the thread ends"),
              std::string::npos);
    EXPECT_EQ(since(at).find("started!"), std::string::npos) << saved;
    EXPECT_EQ(thread(0).currentTask, 1) << saved;
    post(777, "01_05_az_box_01");
    EXPECT_EQ(var("01_05_az_box_01@picked"), 0) << saved;
    EXPECT_EQ(s.threadNeedHelp(&thread(0)), 0) << saved;
    // Started again it stays ended.
    s.threadStart(thread(0));
    EXPECT_NE(since(at).find("You've already trying to start thread!!! (type: 0) @1 (thread 0)"), std::string::npos);
  }
}

// --- The types no scenario uses, and the options of the others ----------------------

struct Step {
  int value;
  const char* sender;  // "" none
  int item;            // on the pointer
  int expectedTask;    // the thread's current task after it
};

struct TypeRow {
  const char* name;
  std::function<void(Script_00_ginterface&)> build;  // the tasks of thread 0 (and more threads)
  std::vector<Step> steps;
  std::function<void(Script_00_ginterface&)> check;
};

TEST_F(Tasks, EachTaskTypeStartsCompletesAndEnds) {
  auto click = [](int keep) {
    return [keep](Script_00_ginterface& s) {
      __TASK* t = s.__TASKAddObjEx(TT_CLICK, 0, "01_05_az_box", 2, nullptr, nullptr, 1, 0);
      t->keepObjects = keep;
      t->objects[0].visualAction = 1;
    };
  };
  const std::vector<TypeRow> rows = {
      {"click",
       click(0),
       {{777, "01_05_az_box_01", 131, 0}, {777, "01_05_az_box_01", 0, 0}, {777, "01_05_az_box_02", 0, 1}},
       [](Script_00_ginterface&) {
         EXPECT_EQ(visible("01_05_box_01"), 0) << "visual action 1 hides the visual";
         EXPECT_EQ(visible("01_05_box_02"), 1);
         EXPECT_EQ(visible("01_05_az_box_02"), 0);
       }},
      {"click keeping its zones",
       click(1),
       {{777, "01_05_az_box_01", 0, 0}, {777, "01_05_az_box_02", 0, 1}},
       [](Script_00_ginterface&) {
         EXPECT_EQ(visible("01_05_az_box_01"), 1);
         EXPECT_EQ(visible("01_05_az_box_02"), 1);
       }},
      {"use",
       [](Script_00_ginterface& s) {
         __TASK* t = s.__TASKAddObjEx(TT_USE, 150, "01_05_az_door", 1, nullptr, nullptr, 1, 0);
         t->objects[0].visualAction = 1;
         t->objects[0].notifyTarget = tb::GameRunner::handle("01_05_listener");
         t->objects[0].notifyParam = 61;
         s.threadAdd();  // the thread that picks the item
         addPick(150, 1);
         s.threadStart(*s.thread(1));
       },
       {{777, "01_05_az_door", 0, 0}, {777, "01_05_az_door", 151, 0}, {777, "01_05_az_door", 150, 1}},
       [](Script_00_ginterface& s) {
         EXPECT_EQ(var("thread_01_active_for_help"), 1) << "the empty pointer brought the item's task forward";
         EXPECT_EQ(var("01_05_az_door@used"), 1);
         EXPECT_EQ(visible("01_05_az_door"), 0);
         EXPECT_EQ(visible("01_05_door"), 0);
         EXPECT_EQ(s.lastItem, 0);
         EXPECT_TRUE(loggedSince(0, "test_echo 01_05_listener: notify 61 from 00_game_interface"));
       }},
      {"use keeping its object",
       [](Script_00_ginterface& s) {
         s.__TASKAddObjEx(TT_USE, 152, "01_05_az_door", 1, nullptr, nullptr, 1, 0)->keepObjects = 1;
       },
       {{777, "01_05_az_door", 152, 1}},
       [](Script_00_ginterface&) {
         EXPECT_EQ(visible("01_05_az_door"), 1);
         EXPECT_EQ(var("01_05_az_door@task152used"), 1);
         EXPECT_EQ(var("01_05_az_door@used"), 1);
       }},
      {"wait for a notify",
       [](Script_00_ginterface& s) {
         s.__TASKAddObjEx(TT_WAIT_NOTIFY, 0, "01_05_listener", 1, nullptr, nullptr, 1, 0);
       },
       {{5, "01_05_door", 0, 0}, {5, "01_05_listener", 0, 1}},
       nullptr},
      {"visibility",
       [](Script_00_ginterface& s) { s.__TASKAddObjEx(TT_VISIBILITY, 0, "01_05_az_box", 2, nullptr, nullptr, 0, 0); },
       {{5, "", 0, 1}},
       [](Script_00_ginterface&) {
         EXPECT_EQ(visible("01_05_az_box_01"), 0);
         EXPECT_EQ(visible("01_05_az_box_02"), 0);
       }},
      {"remove an item",
       [](Script_00_ginterface& s) { s.__TASKAddObjEx(TT_REMOVE_ITEM, 150, "", 0, nullptr, nullptr, 1, 0); },
       {{5, "", 0, 1}},
       nullptr},
      {"fake click",
       [](Script_00_ginterface& s) {
         s.__TASKAddObjEx(TT_FAKE_CLICK, tb::GameRunner::handle("01_05_az_box_01"), "", 0, nullptr, nullptr, 1, 0);
         s.threadAdd();
         addPick(153, 1);
         s.threadStart(*s.thread(1));
       },
       {{5, "", 0, 1}},
       [](Script_00_ginterface& s) {
         EXPECT_EQ(s.thread(1)->currentTask, 1) << "the pick thread heard the click as the zone's own";
         EXPECT_EQ(var("item153"), 1);
       }},
      {"show a task",
       [](Script_00_ginterface& s) {
         s.taskAddShowTask(156);
         s.taskAddShowTask(139);  // an item only a use task asks for
         s.threadAdd();
         addPick(156, 2);
         s.threadAdd();
         s.__TASKAddObjEx(TT_USE, 139, "01_05_az_door", 1, nullptr, nullptr, 1, 0);
         s.threadAdd();
         addPick(157, 1);
         for (int i = 1; i <= 3; ++i) s.threadStart(*s.thread(i));
       },
       {{5, "", 0, 2}},
       [](Script_00_ginterface&) {
         EXPECT_EQ(var("thread_01_active_for_help"), 1);
         EXPECT_EQ(var("thread_02_active_for_help"), 1);
         EXPECT_EQ(var("thread_03_active_for_help"), 0) << "a pick task of another item";
         for (int slot = 0; slot < 10; ++slot)
           EXPECT_NE(var("item_0" + std::to_string(slot) + "_id"), 139) << "no pick task puts 139 on the panel";
       }},
      {"help for the named threads",
       [](Script_00_ginterface& s) {
         s.__TASKAddObjEx(TT_HELP_THREAD, 1, "", 0, nullptr, nullptr, 1, 0)->name = "05_doors";
         for (const char* name : {"05_doors", "05_Doors", "05_doors"}) {
           s.threadAdd();
           s.threadName(name);
         }
       },
       {{5, "", 0, 1}},
       [](Script_00_ginterface& s) {
         EXPECT_EQ(var("thread_01_active_for_help"), 1);
         EXPECT_EQ(var("thread_02_active_for_help"), 0) << "the name is compared exactly";
         EXPECT_EQ(var("thread_03_active_for_help"), 1);
         EXPECT_EQ(s.thread(3)->activeForHelp, 1);
       }},
      {"set and wait for a variable",
       [](Script_00_ginterface& s) {
         g_app.options.setVarI("05_gate", 0);
         s.__TASKAddObjEx(TT_WAIT_VAR, 2, "", 0, nullptr, nullptr, 1, 0)->name = "05_gate";
         s.__TASKAddObjEx(TT_SET_VAR, 9, "", 0, nullptr, nullptr, 1, 0)->name = "05_gate";
         s.__TASKAddObjEx(TT_WAIT_VAR, 4, "", 0, nullptr, nullptr, 1, 0)->name = "05_gate";
       },
       {{5, "", 0, 0}},
       [](Script_00_ginterface&) {
         g_app.options.setVarI("05_gate", 2);
         post(5);
         EXPECT_EQ(gi().thread(0)->currentTask, 2) << "the wait holds once the variable is set";
         EXPECT_EQ(var("05_gate"), 9);
         g_app.options.setVarI("05_gate", 4);
         post(6);
         EXPECT_EQ(gi().thread(0)->currentTask, 3);
       }},
      {"notify and wait for the echo",
       [](Script_00_ginterface& s) {
         s.__TASKAddObjEx(TT_NOTIFY_ECHO, 42, "01_05_listener", 1, nullptr, nullptr, 1, 0);
       },
       {{41, "01_05_listener", 0, 0}, {42, "01_05_door", 0, 0}, {42, "01_05_listener", 0, 1}},
       [](Script_00_ginterface&) {
         EXPECT_TRUE(loggedSince(0, "test_echo 01_05_listener: notify 42 from 00_game_interface"));
       }},
      {"journal",
       [](Script_00_ginterface& s) { s.__TASKAddObjEx(TT_JOURNAL, 3, "", 0, nullptr, nullptr, 1, 0); },
       {{5, "", 0, 1}},
       nullptr},
      {"pointer off, then on",
       [](Script_00_ginterface& s) {
         s.__TASKAddObjEx(TT_CURSOR, 0, "", 0, nullptr, nullptr, 1, 0)->param2 = 0;
         s.__TASKAddObjEx(TT_WAIT_NOTIFY, 0, "01_05_listener", 1, nullptr, nullptr, 1, 0);
         s.__TASKAddObjEx(TT_CURSOR, 0, "", 0, nullptr, nullptr, 1, 0)->param2 = 1;
         s.__TASKAddObjEx(TT_WAIT_NOTIFY, 0, "01_05_listener", 1, nullptr, nullptr, 1, 0);
       },
       {{5, "", 0, 1}},
       [](Script_00_ginterface&) {
         EXPECT_EQ(g_app.input->pointerActive, 0);
         post(5, "01_05_listener");
         EXPECT_EQ(gi().thread(0)->currentTask, 3);
         EXPECT_EQ(g_app.input->pointerActive, 1);
       }},
      {"an unknown type",
       [](Script_00_ginterface& s) { s.__TASKAddObjEx(24, 0, "01_05_listener", 1, nullptr, nullptr, 1, 0); },
       {{5, "01_05_listener", 0, 0}, {777, "01_05_listener", 0, 0}},
       nullptr},
  };
  for (const TypeRow& row : rows) {
    SetUp();
    Script_00_ginterface& s = gi();
    s.threadAdd();
    row.build(s);
    s.threadStart(*s.thread(0));
    for (const Step& step : row.steps) {
      post(step.value, step.sender, step.item);
      EXPECT_EQ(s.thread(0)->currentTask, step.expectedTask) << row.name << ": " << step.value << " " << step.sender;
    }
    if (row.check) {
      SCOPED_TRACE(row.name);
      row.check(s);
    }
  }
}

TEST_F(Tasks, TexturePartsAboveTwoRestoreAndCountAsBefore) {
  Script_00_ginterface& s = gi();
  s.threadAdd();
  addPick(154, 3);
  s.lastTask()->textureParts = 3;
  g_app.options.setVarI("thread_00_cur__TASK", 0);
  g_app.options.setVarI("01_05_az_box_02@picked", 1);
  restore(1);
  EXPECT_EQ(thread(0).tasks[0].objects[1].done, 1);
  post(777, "01_05_az_box_01");
  post(777, "01_05_az_box_03");
  EXPECT_EQ(thread(0).currentTask, 1);
  EXPECT_EQ(var("item154"), 1);
}

// --- The hint's tests -------------------------------------------------------------

TEST_F(Tasks, AThreadNeedsHelpWhileItsCurrentTaskHasAnObjectToFind) {
  Script_00_ginterface& s = gi();
  s.threadAdd();
  s.threadName("05_boxes");
  addPick(155, 2);
  s.threadStart(thread(0));
  const size_t at = mark();
  EXPECT_EQ(s.threadNeedHelp(&thread(0)), 0) << "not active for help";
  EXPECT_NE(since(at).find("check thread 05_boxes 0\n"), std::string::npos);
  s.setThreadActiveForHelp(0);
  EXPECT_EQ(var("thread_00_active_for_help"), 1);
  EXPECT_EQ(s.threadNeedHelp(&thread(0)), 1);
  EXPECT_NE(since(at).find("check tasks\n"), std::string::npos);

  // An object that waits on a variable needs help only once it holds.
  __TASK& pick = thread(0).tasks[0];
  pick.objects[1].helpVariable = "05_lid";
  pick.objects[1].helpValue = 1;
  g_app.options.setVarI("05_lid", 0);
  post(777, "01_05_az_box_01");
  EXPECT_EQ(s.taskNeedHelp(&pick, 0), 0) << "found";
  EXPECT_EQ(s.taskNeedHelp(&pick, 1), 0);
  EXPECT_NE(since(at).find("check 1 , 1\n"), std::string::npos);
  EXPECT_EQ(s.threadNeedHelp(&thread(0)), 0);
  g_app.options.setVarI("05_lid", 1);
  EXPECT_EQ(s.threadNeedHelp(&thread(0)), 1);
  EXPECT_EQ(s.taskNeedHelp(&pick, 7), 0) << "no such object";

  thread(0).helpState = 0;
  EXPECT_EQ(s.threadNeedHelp(&thread(0)), 0) << "a thread the hint never considers";
  // Types other than click, pick, use and echo never need help.
  __TASK* dialog = s.__TASKAddObjEx(TT_WAIT_NOTIFY, 0, "01_05_listener", 1, nullptr, nullptr, 1, 0);
  EXPECT_EQ(s.taskNeedHelp(dialog, 0), 0);
}

}  // namespace

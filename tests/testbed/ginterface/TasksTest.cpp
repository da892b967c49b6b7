// Task execution on the game interface's fixture location: the threads of location 1's
// first chapter as its scenario builds them, and threads built with the adders for the
// task types and options no scenario uses, on a game interface made anew (a new game, or
// one restored from a save the test writes) before the loader's first 555 starts them,
// start, take the zones' 777 and the echoes' answers through the real message queue, with
// the items the player takes from the panel's slots on the pointer, save their progress in
// game variables and come back from them. One case starts a thread a second time through
// the game interface's own function, which nothing of the game does. Real Ogre with the GL
// render system in a real X window (the pointer and its button through the X server); the
// zones are boxes of the kit.
#include "ChapterStart.h"
#include "GameRunner.h"
#include "PanelSlots.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "probes/Inventory.h"
#include "probes/ReadOut.h"
#include "probes/Unreached.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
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

  // No thread saved at a task, no zone found or used, every zone shown.
  void SetUp() override {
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

  static OBJECT_HANDLE handle(const std::string& name) { return tb::GameRunner::handle(name); }
  static int visible(const std::string& name) { return ObjectServices::isObjVisible(handle(name)); }
  static int var(const std::string& name) { return tb::GameRunner::var(name); }
  static size_t mark() { return tb::GameRunner::log().size(); }
  static std::string since(size_t at) { return tb::GameRunner::log().substr(at); }
  static bool loggedSince(size_t at, const std::string& text) {
    return tb::GameRunner::framesUntil([&] { return since(at).find(text) != std::string::npos; }, 100);
  }

  // A pick task of item `item` over the first `count` numbered zones, as the scenario
  // opens one.
  static void addPick(PlayThreads& threads, int item, int count) {
    threads.taskInit(*threads.nextFreeTask(), TT_PICK, item);
    ++threads.lastThread()->taskCount;
    for (int i = 1; i <= count; ++i) threads.taskAddPikedObj(("01_05_az_box_0" + std::to_string(i)).c_str(), 5, 1, 1);
  }

  // Thread `i` of the live game interface.
  static _PLAY_THREAD& thread(int i) { return *readout::playThreads()->thread(i); }
  // A notify to the game interface from `sender` (none when empty), delivered by the next
  // frame.
  static void deliver(int value, const std::string& sender = "") {
    tb::GameRunner::notify("00_game_interface", value, sender);
    tb::GameRunner::frame();
  }

  // A game interface made anew on the fixture's location ("cur_loc" 0: no scenario builds a
  // thread there), a new game or one restored from a save, whose threads the test builds
  // with the adders, as a scenario row adds them, between load() and start(), which posts
  // the loader's first 555. The save holds its first five threads at their first task and
  // not active for help, and no item in any slot. At the end of the scope the fixture's own
  // start scene is loaded again.
  class OwnGame {
   public:
    // `items`: the save's slots from the first on, each holding one such item ready to use;
    // `saved`: game variables of the save besides ("var.<name>"; they win).
    explicit OwnGame(bool restored = false, std::vector<int> items = {}, std::map<std::string, std::string> saved = {})
        : restored_(restored), items_(std::move(items)), saved_(std::move(saved)) {}
    ~OwnGame() { tb::loadInPlace("start.scene"); }
    OwnGame(const OwnGame&) = delete;
    OwnGame& operator=(const OwnGame&) = delete;

    // Loads the location (gtest assertions); threads() is the new interface's table.
    void load() {
      std::map<std::string, std::string> setup = {
          {"opt.game_state", "100"}, {"var.cur_loc", "0"}, {"opt.load_from_save", restored_ ? "1" : "0"}};
      for (int i = 0; i < 5; ++i) {
        setup["var.thread_0" + std::to_string(i) + "_cur__TASK"] = "0";
        setup["var.thread_0" + std::to_string(i) + "_active_for_help"] = "0";
      }
      for (int i = 0; i < 10; ++i) setup["var.item_0" + std::to_string(i) + "_id"] = "0";
      for (size_t i = 0; i < items_.size(); ++i) panel::savedSlot(setup, static_cast<int>(i), items_[i]);
      for (const auto& p : saved_) setup[p.first] = p.second;
      kt::writeFile("own_game.scene", tb::startScene(setup, extraNodes()));
      ASSERT_TRUE(tb::loadInPlace("own_game.scene")) << "a new game interface ticks";
      ASSERT_TRUE(readout::playThreads());
      ASSERT_EQ(readout::gameInterfaceStarted(), 0) << "the game has started already";
      ASSERT_EQ(readout::playThreads()->threadCount, 0) << "a scenario built threads";
    }
    PlayThreads& threads() { return *readout::playThreads(); }
    // The loader's first 555 starts the threads (gtest assertions).
    void start() {
      mark = tb::GameRunner::log().size();
      tb::GameRunner::notify("00_game_interface", 555, "00_loader");
      ASSERT_TRUE(tb::GameRunner::framesUntil([] { return readout::gameInterfaceStarted() == 1; }, 20));
    }

    // The length of the log before the start.
    size_t mark = 0;

   private:
    bool restored_;
    std::vector<int> items_;
    std::map<std::string, std::string> saved_;
  };

  // The player takes `item` from its slot with a click: it is on the pointer, and the
  // threads hear it with the next notify.
  static void take(int item) {
    const int slot = panel::slotOf(item);
    ASSERT_GE(slot, 0) << item << " is in no slot";
    ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return panel::slotAtRest(slot); }, 300)) << "the slot comes to rest";
    tb::GameRunner::frames(2);
    ASSERT_TRUE(tb::GameRunner::pointerTo(panel::slotMiddle(slot)[0], panel::slotMiddle(slot)[1]));
    click();
    ASSERT_EQ(panel::pointer().item, item);
  }
  // The player lets the pointer's item go with a click beside the panel, past the grace
  // of the press that took it; the threads still hear it with the next notify, which the
  // test sends from no one with a value no task waits for.
  static void drop() {
    tb::GameRunner::frames(15);
    ASSERT_TRUE(tb::GameRunner::pointerTo(0.5f, 0.3f));
    click();
    ASSERT_EQ(panel::pointer().item, 0);
    deliver(5);
    ASSERT_EQ(panel::pointer().lastItem, 0);
  }
  static void click() {
    ASSERT_TRUE(tb::GameRunner::leftButton(true));
    ASSERT_TRUE(tb::GameRunner::leftButton(false));
    tb::GameRunner::frames(2);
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
  OwnGame game;
  ASSERT_NO_FATAL_FAILURE(game.load());
  PlayThreads& s = game.threads();
  s.threadAdd();
  addPick(s, 132, 1);
  __TASK_OBJ& o = s.lastTask()->objects[0];
  o.conditions.resize(1);
  o.conditions[0] = {3, "01_05_lamp", 1};
  o.conditionCount = 1;
  g_app.options.setVarI("01_05_lamp", 2);
  ASSERT_NO_FATAL_FAILURE(game.start());
  const size_t at = mark();
  deliver(777, "01_05_az_box_01");
  EXPECT_NE(since(at).find("\n\nCHECK: 01_05_lamp == 3"), std::string::npos);
  EXPECT_EQ(visible("01_05_az_box_01"), 1);
  EXPECT_EQ(thread(0).currentTask, 0);
  g_app.options.setVarI("01_05_lamp", 3);
  deliver(777, "01_05_az_box_01");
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
  OwnGame game;
  ASSERT_NO_FATAL_FAILURE(game.load());
  PlayThreads& s = game.threads();
  s.threadAdd();
  s.lastThread()->loop = 1;
  s.__TASKAddObjEx(TT_SET_VAR, 7, "", 0, nullptr, nullptr, 1, 0)->name = "05_lap_a";
  s.__TASKAddObjEx(TT_SET_VAR, 8, "", 0, nullptr, nullptr, 1, 0)->name = "05_lap_b";
  // A fake click alone in a looping thread runs its own thread's test from its start.
  s.threadAdd();
  s.lastThread()->loop = 1;
  s.__TASKAddObjEx(TT_FAKE_CLICK, handle("01_05_az_door"), "", 0, nullptr, nullptr, 1, 0);
  ASSERT_NO_FATAL_FAILURE(game.start());
  const size_t at = game.mark;
  deliver(5);
  const std::string stops = "its tasks all completed at once for a whole lap; the thread stops";
  EXPECT_EQ(occurrences(since(at), "Thread 0: " + stops), 1);
  EXPECT_EQ(occurrences(since(at), "Thread 1: " + stops), 1);
  EXPECT_EQ(thread(0).currentTask, 2);
  EXPECT_EQ(thread(1).currentTask, 1);
  EXPECT_EQ(var("05_lap_a"), 7);
  EXPECT_EQ(var("05_lap_b"), 8);
  deliver(5);
  EXPECT_EQ(occurrences(since(at), stops), 2) << "a stopped thread stays stopped";
}

// --- The camera -------------------------------------------------------------------

TEST_F(Tasks, ACameraTaskAsksForItsCameraAndEndsOnlyOnThatAnswer) {
  OwnGame game;
  ASSERT_NO_FATAL_FAILURE(game.load());
  PlayThreads& s = game.threads();
  g_app.options.setVarI("cur_room", 7);
  s.threadAdd();
  s.__TASKAddObjEx(TT_CAMERA, 0, "", 0, nullptr, nullptr, 1, 0)->param2 = 2;
  ASSERT_NO_FATAL_FAILURE(game.start());
  const size_t at = game.mark;
  ASSERT_TRUE(loggedSince(at, "test_echo 01_cam_move: notify 80702 from 00_game_interface"));
  deliver(80701, "01_cam_move");
  deliver(80702, "01_05_listener");
  deliver(80702);
  EXPECT_EQ(thread(0).currentTask, 0);
  EXPECT_EQ(readout::panelActive(), 0);
  deliver(80702, "01_cam_move");
  EXPECT_EQ(thread(0).currentTask, 1);
  EXPECT_EQ(readout::panelActive(), 1);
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

// Thread 0, which the game's start makes active for help, has no task; the save holds the
// pick thread (1) and the use thread (2) at their second tasks, the first active for help,
// and item 142 ready in a slot.
TEST_F(Tasks, ARestoredPickTaskNeedsOnlyTheObjectsNotSavedAsPicked) {
  OwnGame game(true, {142},
               {{"var.thread_01_cur__TASK", "1"},
                {"var.thread_01_active_for_help", "1"},
                {"var.thread_02_cur__TASK", "1"},
                {"var.thread_02_active_for_help", "0"}});
  ASSERT_NO_FATAL_FAILURE(game.load());
  PlayThreads& s = game.threads();
  s.threadAdd();
  s.threadAdd();
  s.taskAddShowInter(1);
  addPick(s, 140, 4);
  s.threadAdd();
  s.__TASKAddObjEx(TT_USE, 141, "01_05_az_door", 1, nullptr, nullptr, 1, 0);
  s.__TASKAddObjEx(TT_USE, 142, "01_05_az_box", 2, nullptr, nullptr, 1, 0);
  g_app.options.setVarI("01_05_az_box_01@picked", 1);
  g_app.options.setVarI("01_05_az_box_03@picked", 1);
  g_app.options.setVarI("01_05_az_box_02@used", 1);
  ASSERT_NO_FATAL_FAILURE(game.start());
  EXPECT_EQ(thread(1).currentTask, 1);
  EXPECT_EQ(thread(1).activeForHelp, 1);
  EXPECT_EQ(thread(2).currentTask, 1);
  EXPECT_EQ(thread(2).activeForHelp, 0);
  const __TASK& pick = thread(1).tasks[1];
  EXPECT_EQ((std::vector<int>{pick.objects[0].done, pick.objects[1].done, pick.objects[2].done, pick.objects[3].done}),
            (std::vector<int>{1, 0, 1, 0}));
  EXPECT_EQ(thread(2).tasks[1].objects[1].done, 1) << "a used object comes back used";

  deliver(777, "01_05_az_box_02");
  EXPECT_EQ(thread(1).currentTask, 1);
  deliver(777, "01_05_az_box_04");
  EXPECT_EQ(thread(1).currentTask, 2);
  EXPECT_EQ(var("item140"), 1);
  // The use task's other target takes the item and completes it.
  ASSERT_NO_FATAL_FAILURE(take(142));
  deliver(777, "01_05_az_box_01");
  EXPECT_EQ(thread(2).currentTask, 2);
}

TEST_F(Tasks, ASavedIndexOutsideTheThreadLeavesItWithoutATask) {
  for (int saved : {500, -3}) {
    SCOPED_TRACE(saved);
    SetUp();
    OwnGame game(true, {}, {{"var.thread_00_cur__TASK", std::to_string(saved)}});
    ASSERT_NO_FATAL_FAILURE(game.load());
    PlayThreads& s = game.threads();
    s.threadAdd();
    addPick(s, 143, 2);
    ASSERT_NO_FATAL_FAILURE(game.start());
    const size_t at = game.mark;
    EXPECT_NE(since(at).find("WARNING: thread 0: the saved task " + std::to_string(saved) +
                             " is not one of its 1 tasks; the thread ends"),
              std::string::npos);
    EXPECT_EQ(since(at).find("started!"), std::string::npos);
    EXPECT_EQ(thread(0).currentTask, 1);
    deliver(777, "01_05_az_box_01");
    EXPECT_EQ(var("01_05_az_box_01@picked"), 0);
    EXPECT_EQ(PlayThreads::threadNeedHelp(&thread(0)), 0);
    // Started again it stays ended. Nothing of the game starts a thread twice (the game's
    // start runs once for each game interface): the second start is the interface's own.
    ASSERT_TRUE(unreached::startThread(0));
    EXPECT_NE(since(at).find("You've already trying to start thread!!! (type: 0) @1 (thread 0)"), std::string::npos);
    EXPECT_EQ(thread(0).currentTask, 1);
  }
}

// --- The types no scenario uses, and the options of the others ----------------------

struct Step {
  int value;
  const char* sender;  // "" none
  int item;            // on the pointer
  int expectedTask;    // the followed thread's current task after it
};

// The threads of a row are the rows' own: the row's build adds them all; the steps follow
// thread `follows`. The game's start starts them in order and makes thread 0 active for
// help, so a row whose thread acts on the others at its start comes after them, and a row
// that reads the help of threads puts a thread of no task first.
struct TypeRow {
  const char* name;
  std::vector<int> items;  // the save's slots, each holding one such item ready to use
  std::function<void(PlayThreads&)> build;
  int follows;
  std::vector<Step> steps;
  std::function<void(size_t)> check;  // given the length of the log before the start
};

TEST_F(Tasks, EachTaskTypeStartsCompletesAndEnds) {
  auto click = [](int keep) {
    return [keep](PlayThreads& s) {
      s.threadAdd();
      __TASK* t = s.__TASKAddObjEx(TT_CLICK, 0, "01_05_az_box", 2, nullptr, nullptr, 1, 0);
      t->keepObjects = keep;
      t->objects[0].visualAction = 1;
    };
  };
  // A thread of one task.
  auto one = [](int type, int param, const char* base, int num, int show) {
    return [=](PlayThreads& s) {
      s.threadAdd();
      s.__TASKAddObjEx(type, param, base, num, nullptr, nullptr, show, 0);
    };
  };
  const std::vector<TypeRow> rows = {
      {"click",
       {131},
       click(0),
       0,
       {{777, "01_05_az_box_01", 131, 0}, {777, "01_05_az_box_01", 0, 0}, {777, "01_05_az_box_02", 0, 1}},
       [](size_t) {
         EXPECT_EQ(visible("01_05_box_01"), 0) << "visual action 1 hides the visual";
         EXPECT_EQ(visible("01_05_box_02"), 1);
         EXPECT_EQ(visible("01_05_az_box_02"), 0);
       }},
      {"click keeping its zones",
       {},
       click(1),
       0,
       {{777, "01_05_az_box_01", 0, 0}, {777, "01_05_az_box_02", 0, 1}},
       [](size_t) {
         EXPECT_EQ(visible("01_05_az_box_01"), 1);
         EXPECT_EQ(visible("01_05_az_box_02"), 1);
       }},
      {"use",
       {150, 151},
       [](PlayThreads& s) {
         s.threadAdd();
         __TASK* t = s.__TASKAddObjEx(TT_USE, 150, "01_05_az_door", 1, nullptr, nullptr, 1, 0);
         t->objects[0].visualAction = 1;
         t->objects[0].notifyTarget = tb::GameRunner::handle("01_05_listener");
         t->objects[0].notifyParam = 61;
         s.threadAdd();  // the thread that picks the item
         addPick(s, 150, 1);
       },
       0,
       {{777, "01_05_az_door", 0, 0}, {777, "01_05_az_door", 151, 0}, {777, "01_05_az_door", 150, 1}},
       [](size_t at) {
         EXPECT_EQ(var("thread_01_active_for_help"), 1) << "the empty pointer brought the item's task forward";
         EXPECT_EQ(var("01_05_az_door@used"), 1);
         EXPECT_EQ(visible("01_05_az_door"), 0);
         EXPECT_EQ(visible("01_05_door"), 0);
         EXPECT_EQ(panel::pointer().lastItem, 0);
         EXPECT_EQ(panel::pointer().item, 0);
         EXPECT_TRUE(loggedSince(at, "test_echo 01_05_listener: notify 61 from 00_game_interface"));
       }},
      {"use keeping its object",
       {152},
       [](PlayThreads& s) {
         s.threadAdd();
         s.__TASKAddObjEx(TT_USE, 152, "01_05_az_door", 1, nullptr, nullptr, 1, 0)->keepObjects = 1;
       },
       0,
       {{777, "01_05_az_door", 152, 1}},
       [](size_t) {
         EXPECT_EQ(visible("01_05_az_door"), 1);
         EXPECT_EQ(var("01_05_az_door@task152used"), 1);
         EXPECT_EQ(var("01_05_az_door@used"), 1);
       }},
      {"wait for a notify",
       {},
       one(TT_WAIT_NOTIFY, 0, "01_05_listener", 1, 1),
       0,
       {{5, "01_05_door", 0, 0}, {5, "01_05_listener", 0, 1}},
       nullptr},
      {"visibility",
       {},
       one(TT_VISIBILITY, 0, "01_05_az_box", 2, 0),
       0,
       {{5, "", 0, 1}},
       [](size_t) {
         EXPECT_EQ(visible("01_05_az_box_01"), 0);
         EXPECT_EQ(visible("01_05_az_box_02"), 0);
       }},
      {"remove an item", {}, one(TT_REMOVE_ITEM, 150, "", 0, 1), 0, {{5, "", 0, 1}}, nullptr},
      {"fake click",
       {},
       [](PlayThreads& s) {
         s.threadAdd();  // the pick thread, started first
         addPick(s, 153, 1);
         s.threadAdd();
         s.__TASKAddObjEx(TT_FAKE_CLICK, tb::GameRunner::handle("01_05_az_box_01"), "", 0, nullptr, nullptr, 1, 0);
       },
       1,
       {{5, "", 0, 1}},
       [](size_t) {
         EXPECT_EQ(thread(0).currentTask, 1) << "the pick thread heard the click as the zone's own";
         EXPECT_EQ(var("item153"), 1);
       }},
      {"show a task",
       {},
       [](PlayThreads& s) {
         s.threadAdd();
         s.threadAdd();
         addPick(s, 156, 2);
         s.threadAdd();
         s.__TASKAddObjEx(TT_USE, 139, "01_05_az_door", 1, nullptr, nullptr, 1, 0);
         s.threadAdd();
         addPick(s, 157, 1);
         s.threadAdd();  // started last, on the others' current tasks
         s.taskAddShowTask(156);
         s.taskAddShowTask(139);  // an item only a use task asks for
       },
       4,
       {{5, "", 0, 2}},
       [](size_t) {
         EXPECT_EQ(var("thread_01_active_for_help"), 1);
         EXPECT_EQ(var("thread_02_active_for_help"), 1);
         EXPECT_EQ(var("thread_03_active_for_help"), 0) << "a pick task of another item";
         for (int slot = 0; slot < 10; ++slot)
           EXPECT_NE(var("item_0" + std::to_string(slot) + "_id"), 139) << "no pick task puts 139 on the panel";
       }},
      {"help for the named threads",
       {},
       [](PlayThreads& s) {
         s.threadAdd();
         for (const char* name : {"05_doors", "05_Doors", "05_doors"}) {
           s.threadAdd();
           s.threadName(name);
         }
         s.threadAdd();  // started last: a thread's start makes it inactive for help
         s.__TASKAddObjEx(TT_HELP_THREAD, 1, "", 0, nullptr, nullptr, 1, 0)->name = "05_doors";
       },
       4,
       {{5, "", 0, 1}},
       [](size_t) {
         EXPECT_EQ(var("thread_01_active_for_help"), 1);
         EXPECT_EQ(var("thread_02_active_for_help"), 0) << "the name is compared exactly";
         EXPECT_EQ(var("thread_03_active_for_help"), 1);
         EXPECT_EQ(thread(3).activeForHelp, 1);
       }},
      {"set and wait for a variable",
       {},
       [](PlayThreads& s) {
         g_app.options.setVarI("05_gate", 0);
         s.threadAdd();
         s.__TASKAddObjEx(TT_WAIT_VAR, 2, "", 0, nullptr, nullptr, 1, 0)->name = "05_gate";
         s.__TASKAddObjEx(TT_SET_VAR, 9, "", 0, nullptr, nullptr, 1, 0)->name = "05_gate";
         s.__TASKAddObjEx(TT_WAIT_VAR, 4, "", 0, nullptr, nullptr, 1, 0)->name = "05_gate";
       },
       0,
       {{5, "", 0, 0}},
       [](size_t) {
         g_app.options.setVarI("05_gate", 2);
         deliver(5);
         EXPECT_EQ(thread(0).currentTask, 2) << "the wait holds once the variable is set";
         EXPECT_EQ(var("05_gate"), 9);
         g_app.options.setVarI("05_gate", 4);
         deliver(6);
         EXPECT_EQ(thread(0).currentTask, 3);
       }},
      {"notify and wait for the echo",
       {},
       one(TT_NOTIFY_ECHO, 42, "01_05_listener", 1, 1),
       0,
       {{41, "01_05_listener", 0, 0}, {42, "01_05_door", 0, 0}, {42, "01_05_listener", 0, 1}},
       [](size_t at) { EXPECT_TRUE(loggedSince(at, "test_echo 01_05_listener: notify 42 from 00_game_interface")); }},
      {"journal", {}, one(TT_JOURNAL, 3, "", 0, 1), 0, {{5, "", 0, 1}}, nullptr},
      {"pointer off, then on",
       {},
       [](PlayThreads& s) {
         s.threadAdd();
         s.__TASKAddObjEx(TT_CURSOR, 0, "", 0, nullptr, nullptr, 1, 0)->param2 = 0;
         s.__TASKAddObjEx(TT_WAIT_NOTIFY, 0, "01_05_listener", 1, nullptr, nullptr, 1, 0);
         s.__TASKAddObjEx(TT_CURSOR, 0, "", 0, nullptr, nullptr, 1, 0)->param2 = 1;
         s.__TASKAddObjEx(TT_WAIT_NOTIFY, 0, "01_05_listener", 1, nullptr, nullptr, 1, 0);
       },
       0,
       {{5, "", 0, 1}},
       [](size_t) {
         EXPECT_EQ(g_app.input->pointerActive, 0);
         deliver(5, "01_05_listener");
         EXPECT_EQ(thread(0).currentTask, 3);
         EXPECT_EQ(g_app.input->pointerActive, 1);
       }},
      {"an unknown type",
       {},
       one(24, 0, "01_05_listener", 1, 1),
       0,
       {{5, "01_05_listener", 0, 0}, {777, "01_05_listener", 0, 0}},
       nullptr},
  };
  for (const TypeRow& row : rows) {
    SCOPED_TRACE(row.name);
    SetUp();
    OwnGame game(!row.items.empty(), row.items);
    ASSERT_NO_FATAL_FAILURE(game.load());
    row.build(game.threads());
    ASSERT_NO_FATAL_FAILURE(game.start());
    int held = 0;  // the item on the pointer
    for (const Step& step : row.steps) {
      if (held != step.item && held != 0) {
        ASSERT_NO_FATAL_FAILURE(drop());
      }
      if (held != step.item && step.item != 0) {
        ASSERT_NO_FATAL_FAILURE(take(step.item));
      }
      held = step.item;
      deliver(step.value, step.sender);
      EXPECT_EQ(thread(row.follows).currentTask, step.expectedTask) << step.value << " " << step.sender;
      if (panel::pointer().item == 0) held = 0;  // a use that completes lets its item go
    }
    if (row.check) row.check(game.mark);
  }
}

TEST_F(Tasks, TexturePartsAboveTwoRestoreAndCountAsBefore) {
  OwnGame game(true);  // the save holds thread 0 at its task 0
  ASSERT_NO_FATAL_FAILURE(game.load());
  PlayThreads& s = game.threads();
  s.threadAdd();
  addPick(s, 154, 3);
  s.lastTask()->textureParts = 3;
  g_app.options.setVarI("01_05_az_box_02@picked", 1);
  ASSERT_NO_FATAL_FAILURE(game.start());
  EXPECT_EQ(thread(0).currentTask, 0);
  EXPECT_EQ(thread(0).tasks[0].objects[1].done, 1);
  deliver(777, "01_05_az_box_01");
  deliver(777, "01_05_az_box_03");
  EXPECT_EQ(thread(0).currentTask, 1);
  EXPECT_EQ(var("item154"), 1);
}

// --- The hint's tests -------------------------------------------------------------

TEST_F(Tasks, AThreadNeedsHelpWhileItsCurrentTaskHasAnObjectToFind) {
  OwnGame game;
  ASSERT_NO_FATAL_FAILURE(game.load());
  PlayThreads& s = game.threads();
  // Thread 0 (the game's start makes it active for help) waits on the listener, then makes
  // the threads "05_boxes" active for help.
  s.threadAdd();
  s.__TASKAddObjEx(TT_WAIT_NOTIFY, 0, "01_05_listener", 1, nullptr, nullptr, 1, 0);
  s.__TASKAddObjEx(TT_HELP_THREAD, 1, "", 0, nullptr, nullptr, 1, 0)->name = "05_boxes";
  s.threadAdd();
  s.threadName("05_boxes");
  addPick(s, 155, 2);
  // An object that waits on a variable needs help only once it holds.
  s.lastTask()->objects[1].helpVariable = "05_lid";
  s.lastTask()->objects[1].helpValue = 1;
  g_app.options.setVarI("05_lid", 0);
  // A thread the hint never considers, with a zone to click.
  s.threadAdd(0);
  s.threadName("05_boxes");
  s.__TASKAddObjEx(TT_CLICK, 0, "01_05_az_box_03", 1, nullptr, nullptr, 1, 0);
  ASSERT_NO_FATAL_FAILURE(game.start());
  _PLAY_THREAD& boxes = thread(1);
  const size_t at = mark();
  EXPECT_EQ(PlayThreads::threadNeedHelp(&boxes), 0) << "not active for help";
  EXPECT_NE(since(at).find("check thread 05_boxes 0\n"), std::string::npos);
  deliver(5, "01_05_listener");
  EXPECT_EQ(thread(0).currentTask, 2);
  EXPECT_EQ(var("thread_01_active_for_help"), 1);
  EXPECT_EQ(PlayThreads::threadNeedHelp(&boxes), 1);
  EXPECT_NE(since(at).find("check tasks\n"), std::string::npos);

  __TASK& pick = boxes.tasks[0];
  deliver(777, "01_05_az_box_01");
  EXPECT_EQ(PlayThreads::taskNeedHelp(&pick, 0), 0) << "found";
  EXPECT_EQ(PlayThreads::taskNeedHelp(&pick, 1), 0);
  EXPECT_NE(since(at).find("check 1 , 1\n"), std::string::npos);
  EXPECT_EQ(PlayThreads::threadNeedHelp(&boxes), 0);
  g_app.options.setVarI("05_lid", 1);
  EXPECT_EQ(PlayThreads::threadNeedHelp(&boxes), 1);
  EXPECT_EQ(PlayThreads::taskNeedHelp(&pick, 7), 0) << "no such object";

  // Active for help, its zone not clicked: only its help state keeps the hint away.
  _PLAY_THREAD& never = thread(2);
  EXPECT_EQ(never.activeForHelp, 1);
  EXPECT_EQ(PlayThreads::taskNeedHelp(PlayThreads::currentTaskOf(never), 0), 1);
  EXPECT_EQ(PlayThreads::threadNeedHelp(&never), 0) << "a thread the hint never considers";
  // Types other than click, pick, use and echo never need help.
  EXPECT_EQ(PlayThreads::taskNeedHelp(&thread(0).tasks[0], 0), 0);
}

}  // namespace

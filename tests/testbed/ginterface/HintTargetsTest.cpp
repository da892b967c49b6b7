// The hint's targets on the game interface's fixture location with the boxes of
// "hint_targets.scene": the rules of the story's steps as a table of cases, the one rule
// that hides an object, and the random search over play threads built here with the
// engine's fixed random sequence (the search the game interface runs, ginterface/HintSearch.h);
// last, a press on the real hint button with no loader in the scene. Real Ogre with the GL
// render system.
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "probes/HintSearch.h"
#include "probes/Panel.h"
#include "probes/ReadOut.h"
#include "probes/Tasks.h"
#include "sc-hdr/ginterface/HintSearch.h"
#include "services/ObjectServices.h"

#include <OgreSceneManager.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The middle of the panel's hint button (window fractions).
constexpr float kHintButtonX = 40.0f / 1024, kHintButtonY = 726.0f / 768;

// Every story variable the cases set; each case starts with all of them at 0.
const char* const kStoryVars[] = {
    "01_12_az_gm_disks",
    "01_12_az_gm_crystals",
    "02_01_crane",
    "02_01_raven",
    "02_01_kust",
    "03_02_watchescmt",
    "03_01_az_to03_clicked",
    "03_01_az_to03",
    "04_03_ladder_clicked",
    "04_03_ladder",
    "04_08_lamps",
    "05_02_az_adv",
    "05_01_box_clicked",
    "05_01_box",
    "cur_room",
    "cur_loc",
};

class HintTargets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("hinttargets");
    tb::startPanelOutsideStory(s_dir->path(), tb::standIn("00_hint"), {}, {"hint_targets.scene"});
  }
  void SetUp() override {
    threads = PlayThreads();
    never = 0;
    onPanel.assign(readout::panelSlots().size(), hint::Slot{});
    for (const char* v : kStoryVars) g_app.options.setVarI(v, 0);
    for (int id = 101; id <= 165; ++id) g_app.options.setVarI("item" + std::to_string(id), 0);
    ObjectServices::seedRandomValue(ObjectServices::kFixedRandomSeed);
  }
  void TearDown() override {
    g_app.options.setVarI("cur_loc", 1);
    g_app.options.setVarI("cur_room", 1);
    g_app.options.setVarI("game_progress", 30);
  }

  static readout::HintPressState press() { return readout::hintPressState().value(); }
  static std::string nameOf(OBJECT_HANDLE h) {
    String n;
    ObjectServices::getObjName(h, n);
    return n;
  }
  // A thread whose current task is its first: `type` on the objects `base` (with
  // "_01", "_02" ... when there are several) in room 3, camera 2.
  _PLAY_THREAD& addThread(int type, int param, const char* base, int count) {
    threads.threadAdd();
    int rooms[2] = {3, 3}, cams[2] = {2, 2};
    threads.__TASKAddObjEx(type, param, base, count, rooms, cams, 1, 0);
    _PLAY_THREAD& t = *threads.lastThread();
    t.currentTask = 0;
    t.activeForHelp = 1;
    return t;
  }

  struct Search {
    int found, r, c, id;
    std::string target;
  };
  Search search() {
    Search out{0, 1, 1, 0, ""};
    OBJECT_HANDLE obj = 0, reveal = 0;
    out.found = hint::search(threads, never, onPanel, out.r, out.c, obj, out.id, reveal);
    out.target = nameOf(obj);
    return out;
  }
  // The first row of the step that applies (the game interface's own rule search).
  int byScenario(int& r, int& cam, OBJECT_HANDLE& obj, int& id, int sideEffects = 1) {
    OBJECT_HANDLE reveal = 0;
    return hint::byScenario(threads, r, cam, obj, id, reveal, sideEffects);
  }

  // The threads, the object the hint never chooses and the panel's slots of a search.
  PlayThreads threads;
  OBJECT_HANDLE never = 0;
  std::vector<hint::Slot> onPanel;

  static kt::TempDir* s_dir;
};
kt::TempDir* HintTargets::s_dir = nullptr;

TEST_F(HintTargets, TheStoryStepAndItsVariablesChooseTheRoomTargetItemAndRevealedObject) {
  struct Case {
    int progress;
    std::map<std::string, int> vars;
    int rule;  // 0: no rule applies
    int room = 0;
    const char* target = nullptr;
    int id = 0;
    const char* revealed = nullptr;
  };
  const Case cases[] = {
      {1, {}, 1, 2, "01_02_az_admin", 0, "05_admin"},
      {0, {}, 1, 2, "01_02_az_admin", 0, "05_admin"},
      {-5, {}, 1, 2, "01_02_az_admin", 0, "05_admin"},
      {2, {}, 0},
      {3, {}, 0},
      {3, {{"item103", 1}}, 1, 2, "01_02_az_admin", 103, "05_admin"},
      {6, {{"item105", 1}}, 0},
      {6, {{"item105", 1}, {"item106", 1}}, 1, 12, "01_12_az_gm", 105},
      {7, {{"item105", 1}, {"item106", 1}, {"01_12_az_gm_disks", 1}}, 1, 12, "01_12_az_gm", 106},
      {7,
       {{"item105", 1}, {"item106", 1}, {"01_12_az_gm_disks", 1}, {"01_12_az_gm_crystals", 1}},
       1,
       12,
       "01_12_az_gm",
       0},
      // No thread "steps": that row is passed over.
      {9, {{"03_02_watchescmt", 1}, {"03_01_az_to03_clicked", 1}}, 1, 1, "03_01_az_to03", 107},
      {11, {{"03_02_watchescmt", 1}, {"03_01_az_to03_clicked", 1}, {"03_01_az_to03", 1}, {"item108", 1}}, 0},
      {22, {}, 1, 6, "01_06_az_director", 0, "09_director"},
      {22, {{"item117", 1}}, 1, 6, "01_06_az_director", 117, "09_director"},
      {23, {}, 0},
      {23, {{"item117", 1}}, 1, 6, "01_06_az_director", 117, "09_director"},
      {25, {}, 1, 1, "02_01_az_crane", 0},
      {25,
       {{"02_01_crane", 2}, {"02_01_raven", 2}, {"item121", 1}, {"02_01_kust", 1}, {"item122", 1}},
       1,
       1,
       "02_01_az_barrel",
       122},
      {25, {{"02_01_crane", 5}, {"02_01_raven", 2}, {"item121", 1}, {"02_01_kust", 1}}, 0},
      {28, {{"02_06_dad", 1}, {"item125", 1}, {"02_09_sunduk", 1}, {"item126", 1}, {"item127", 1}, {"item128", 1}}, 0},
      {38, {}, 0},
      {45, {{"cur_loc", 1}}, 1, 2, "01_02_az_to01", 0},
      {45, {{"cur_loc", 4}}, 1, 1, "04_01_az_watchman", 141},
      {50, {}, 1, 2, "04_02_az_rival", 0},
      // No thread "coins": no rule.
      {61, {{"05_02_az_adv", 1}, {"05_01_box_clicked", 1}, {"item145", 1}, {"05_01_box", 1}}, 0},
      {69, {{"cur_room", 4}}, 1, 4, "05_04_az_to01", 0},
      {69, {{"cur_room", 9}}, 1, 8, "05_08_az_mom", 0},
      {69, {{"cur_room", 2}}, 1, 1, "05_01_az_to08", 0},
      {83, {{"04_03_ladder_clicked", 1}, {"04_03_ladder", 1}}, 0},
      {83, {{"04_03_ladder_clicked", 1}, {"04_03_ladder", 1}, {"item161", 1}}, 1, 8, "04_08_az_lamps", 161},
      {86, {}, 0},
      {1000, {}, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    g_app.options.setVarI("game_progress", c.progress);
    for (const auto& v : c.vars) g_app.options.setVarI(v.first, v.second);
    std::string what = "step " + std::to_string(c.progress);
    for (const auto& v : c.vars) what += " " + v.first + "=" + std::to_string(v.second);
    // The outputs a rule does not name keep what they held.
    int r = 77, cam = 77, id = c.id == 0 ? 999 : 0;
    OBJECT_HANDLE obj = 12345, reveal = 12345;
    const int rule = hint::byScenario(threads, r, cam, obj, id, reveal);
    EXPECT_EQ(rule, c.rule) << what;
    EXPECT_EQ(reveal, c.revealed ? tb::GameRunner::handle(c.revealed) : 0) << what;
    if (c.rule == 0) {
      EXPECT_EQ(r, 77) << what;
      EXPECT_EQ(obj, 12345) << what;
      continue;
    }
    EXPECT_EQ(r, c.room) << what;
    EXPECT_EQ(cam, 1) << what;
    EXPECT_EQ(nameOf(obj), c.target) << what;
    EXPECT_EQ(id, c.id == 0 ? 999 : c.id) << what;
  }
}

TEST_F(HintTargets, TheDirectorLeavesRoomSixWhenTheHintShowsTheWayOutOfRoomTwo) {
  const OBJECT_HANDLE director = tb::GameRunner::handle("09_director");
  g_app.options.setVarI("game_progress", 24);
  g_app.options.setVarI("item118", 1);
  struct Case {
    int room, sideEffects, visibleAfter;
  };
  for (const Case& c : {Case{6, 1, 0}, Case{6, 0, 1}, Case{2, 1, 1}}) {
    g_app.options.setVarI("cur_room", c.room);
    ObjectServices::setVisible(director, 1);
    int r = 1, cam = 1, id = 0;
    OBJECT_HANDLE obj = 0;
    ASSERT_EQ(byScenario(r, cam, obj, id, c.sideEffects), 1);
    EXPECT_EQ(nameOf(obj), "01_02_az_to01");
    EXPECT_EQ(ObjectServices::isObjVisible(director), c.visibleAfter)
        << "room " << c.room << " side effects " << c.sideEffects;
  }
  ObjectServices::setVisible(director, 1);
}

TEST_F(HintTargets, TheRandomSearchShowsOnlyObjectsThatNeedHelpAndEndsWhenThereAreNone) {
  g_app.options.setVarI("game_progress", 2);  // no rule
  EXPECT_EQ(search().found, 0) << "no thread";

  // A pick thread of two objects beside a thread on the object the hint never chooses and
  // one on an object the scene lacks.
  addThread(TT_PICK, 120, "hint_pick", 2);
  addThread(TT_CLICK, 0, "02_01_rgear", 1);
  addThread(TT_CLICK, 0, "hint_missing", 1);
  never = tb::GameRunner::handle("02_01_rgear");
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    const Search f = search();
    ASSERT_EQ(f.found, 1);
    EXPECT_EQ(f.r, 3);
    EXPECT_EQ(f.c, 2);
    EXPECT_EQ(f.id, 0) << "a pick target shows no picture";
    seen.insert(f.target);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"hint_pick_01", "hint_pick_02"}));
  EXPECT_NE(tb::GameRunner::log().find("Help `hint_pick_0"), std::string::npos);

  // Picked objects need no help; with both picked nothing is left.
  threads.threads[0].tasks[0].objects[0].done = 1;
  EXPECT_EQ(search().target, "hint_pick_02");
  threads.threads[0].tasks[0].objects[1].done = 1;
  EXPECT_EQ(search().found, 0);

  // A use task: refused while its item waits on the panel unready, its picture once ready.
  addThread(TT_USE, 150, "hint_use", 1);
  hint::Slot& slot = onPanel[9];
  const hint::Slot keep = slot;
  slot.occupied = 1;
  slot.itemId = 150;
  slot.ready = 0;
  EXPECT_EQ(search().found, 0) << "the item is not ready";
  slot.ready = 1;
  const Search ready = search();
  EXPECT_EQ(ready.target, "hint_use");
  EXPECT_EQ(ready.id, 150);
  slot = keep;
  const Search notHeld = search();
  EXPECT_EQ(notHeld.target, "hint_use");
  EXPECT_EQ(notHeld.id, 0) << "an item not on the panel shows no picture";

  // A thread that is not active for help is passed over.
  threads.threads[3].activeForHelp = 0;
  EXPECT_EQ(search().found, 0);
}

TEST_F(HintTargets, TheRulesOfStepsAndCoinsTakeTheirThreadsFirstTask) {
  struct Case {
    int progress;
    std::map<std::string, int> vars;
    const char* thread;
  };
  const Case cases[] = {
      {10, {{"03_02_watchescmt", 1}, {"03_01_az_to03_clicked", 1}}, "steps"},
      {61, {{"05_02_az_adv", 1}, {"05_01_box_clicked", 1}, {"item145", 1}, {"05_01_box", 1}}, "coins"},
  };
  for (const Case& c : cases) {
    SetUp();
    g_app.options.setVarI("game_progress", c.progress);
    for (const auto& v : c.vars) g_app.options.setVarI(v.first, v.second);
    addThread(TT_PICK, 130, "hint_pick", 2);
    threads.threadName(c.thread);
    threads.threads[0].tasks[0].objects[0].done = 1;
    int r = 1, cam = 1, id = 0;
    OBJECT_HANDLE obj = 0;
    ASSERT_EQ(byScenario(r, cam, obj, id), 1) << c.thread;
    EXPECT_EQ(nameOf(obj), "hint_pick_02") << c.thread;
    EXPECT_EQ(r, 3);
    EXPECT_EQ(cam, 2);
    EXPECT_EQ(id, 0);
  }
}

// Last in the suite: it takes the loader out of the scene. The charge fills over game time
// and the real pointer presses the hint button.
TEST_F(HintTargets, WithoutALoaderToFadeThePressSpendsNothing) {
  g_app.options.setVarI("game_progress", 30);  // a rule has a target
  g_app.options.setVarI("00_ginterface_help_num", 4);
  g_app.options.setVarI("help_num", 3);
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return readout::panelActive() == 1 && press().state == 0; }, 100));
  // Frames of a second while the next one cannot fill the charge, then frames of 10 ms.
  const float rate = readout::panelHint().value().rate;
  for (int i = 0; i < 1000 && press().charge + 2 * rate < 1; ++i) tb::GameRunner::frame(1.0f);
  for (int i = 0; i < 1000 && press().charge < 1; ++i) tb::GameRunner::frame(0.01f);
  ASSERT_FLOAT_EQ(press().charge, 1);
  // The game interface's own search, without side effects, finds a target.
  std::vector<hint::Slot> slots;
  for (const readout::PanelSlot& p : readout::panelSlots()) slots.push_back({p.occupied, p.itemId, p.ready});
  int r = 1, cam = 1, id = 0;
  OBJECT_HANDLE obj = 0, reveal = 0;
  PlayThreads* gameThreads = readout::playThreads();
  ASSERT_NE(gameThreads, nullptr);
  ASSERT_EQ(hint::search(*gameThreads, readout::hintNeverObject(), slots, r, cam, obj, id, reveal, 0), 1);
  g_app.sceneMgr->destroySceneNode("00_loader");
  ASSERT_EQ(tb::GameRunner::object("00_loader"), nullptr);
  const int movies = tb::heard("00_movies", 6001, "00_game_interface");
  const size_t mark = tb::GameRunner::log().size();
  ASSERT_TRUE(tb::GameRunner::pointerTo(kHintButtonX, kHintButtonY));
  tb::GameRunner::frames(2);
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  ASSERT_TRUE(tb::GameRunner::framesUntil(
      [&] { return tb::GameRunner::log().find("no [00_loader] to fade the screen", mark) != std::string::npos; }, 50));
  tb::GameRunner::frames(5);
  EXPECT_EQ(press().state, 0);
  EXPECT_EQ(readout::panelActive(), 1);
  EXPECT_FLOAT_EQ(press().charge, 1);
  EXPECT_EQ(tb::GameRunner::var("00_ginterface_help_num"), 4);
  EXPECT_EQ(tb::GameRunner::var("help_num"), 3);
  EXPECT_EQ(tb::heard("00_movies", 6001, "00_game_interface"), movies);
}

}  // namespace

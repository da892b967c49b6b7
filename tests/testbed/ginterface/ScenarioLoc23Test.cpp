// The scenarios of locations 2 and 3 on their fixture locations: the threads and tasks the
// tables build, the chapter each "game_progress" chooses, what a new game and a restored
// game hide and show, and the object the hint never chooses. Real Ogre with the GL render
// system in a real X window; every object the tables name is a box of the fixture, and the
// objects the threads talk to are the test bed's echoes.
#include "GameRunner.h"
#include "ScenarioRecords.h"
#include "TestSupport.h"
#include "probes/ReadOut.h"
#include "probes/Tasks.h"
#include "sc-hdr/ginterface/PlayThreads.h"
#include "sc-hdr/ginterface/ScenarioRunner.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Location 2, Chapter 1 ("game_progress" from 25 to 31), 29 threads
const std::vector<tb::ThreadText> kLoc2Chapter1 = {
    {"main",
     false,
     {"save",
      "notify 02_01_az_crane 151",
      "dialog 2004",
      "showtask 119",
      "notify 01_items 119",
      "notify 02_01_az_crane 152",
      "removeinv 119",
      "notify 02_01_az_crane 153",
      "removeinv 123",
      "loadroom 13",
      "notify 02_13_base 151",
      "loadroom 1",
      "inter 0",
      "notify 02_01_az_crane 154",
      "dialog 2030",
      "inter 1",
      "save",
      "notify 02_01_az_to05 151",
      "inter 0",
      "loadroom 31",
      "cut 02_31_base 151",
      "loadroom 1",
      "inter 1",
      "notify 02_12_rectbk 151",
      "loadroom 1",
      "cut 02_01_az_to05 152",
      "notify 02_09_az_door1 151",
      "inter 0",
      "loadroom 82602",
      "dialog 2009",
      "inter 1",
      "save",
      "notify 02_06_az_kamin 151",
      "cut 02_06_az_kamin 152",
      "notify 02_06_az_dad 151",
      "removeinv 131",
      "inter 0",
      "loadroom 82703",
      "dialog 2014",
      "cut 02_30_base 151",
      "dialog 2015",
      "inter 1"}},
    {"showingredients",
     false,
     {"notify 02_showingredients 151", "showtask 126", "showtask 127", "showtask 128", "showtask 129",
      "notify 01_items 126", "notify 01_items 127", "notify 01_items 128", "notify 01_items 129"}},
    {"raven",
     false,
     {"notify 02_01_az_raven 151", "inter 0", "loadroom 28", "notify 02_01_az_raven 152", "loadroom 1", "dialog 2001",
      "inter 1", "showtask 120", "notify 01_items 120", "notify 02_01_az_raven 153", "inter 0", "loadroom 82801",
      "notify 02_01_az_raven 154", "loadroom 82802", "notify 02_01_az_raven 155", "loadroom 1", "inter 1"}},
    {"dev1_cmt", false, {"notify 02_01_az_dev1 161", "inter 0", "dialog 2021", "inter 1", "notify 02_01_az_dev1 162"}},
    {"orlock", false, {"notify 02_06_az_dad 161", "inter 0", "loadroom 82703", "dialog 2011", "inter 1"}},
    {"orlock_evil",
     true,
     {"notify 02_dad_sevil 151", "inter 0", "loadroom 83001", "cut 02_dad_sevil 152", "loadroom 6",
      "notify 02_dad_sevil 101", "dialog 2012", "inter 1"}},
    {"gears",
     false,
     {"pick 119 02_02_az_gear_01@2 02_02_az_gear_02@2 02_03_az_gear_03@3 02_03_az_gear_04@3 02_04_az_gear_05@4 "
      "02_04_az_gear_06@4 02_01_rgear@1"}},
    {"businki",
     false,
     {"pick 120 02_02_az_busina_01@2 02_02_az_busina_02@2 02_02_az_busina_03@2 02_02_az_busina_04@2 "
      "02_03_az_busina_05@3 02_03_az_busina_06@3 02_03_az_busina_07@3 02_04_az_busina_08@4 02_04_az_busina_09@4 "
      "02_04_az_busina_10@4"}},
    {"cutter", false, {"pick 121 02_04_az_cutter@4"}},
    {"kust", false, {"notify 02_01_az_to03 151", "removeinv 121"}},
    {"can1", false, {"pick 122 02_01_can1@1"}},
    {"can2", false, {"pick 123 02_01_can2@1", "removeinv 122"}},
    {"leg", false, {"pick 124 02_01_leg2@1"}},
    {"delbusi", false, {"notify 02_01_delbusi 1", "removeinv 120"}},
    {"delnoga", false, {"notify 02_01_delnoga 1", "removeinv 124"}},
    {"crownbar", false, {"pick 125 02_08_az_crownbar@8"}},
    {"sunduk", false, {"notify 02_09_az_to10 151", "removeinv 125"}},
    {"wings",
     false,
     {"pick 126 02_07_az_wing_01@7 02_07_az_wing_02@7 02_08_az_wing_03@8 02_10_az_wing_04@10 02_10_az_wing_05@10"}},
    {"roots",
     false,
     {"pick 127 02_07_az_root_01@7 02_07_az_root_02@7 02_08_az_root_03@8 02_08_az_root_04@8 02_10_az_root_05@10 "
      "02_10_az_root_06@10"}},
    {"bottles",
     false,
     {"pick 128 02_07_az_bottle_01@7 02_08_az_bottle_02@8 02_08_az_bottle_03@8 02_10_az_bottle_04@10"}},
    {"flowers",
     false,
     {"pick 129 02_07_az_flower_01@7 02_07_az_flower_02@7 02_07_az_flower_03@7 02_08_az_flower_04@8 "
      "02_08_az_flower_05@8 02_10_az_flower_06@10"}},
    {"helm", false, {"pick 130 02_07_az_helm@7"}},
    {"zelje", false, {"pick 131 02_06_zelje@1"}},
    {"delwing", false, {"notify 02_06_delwing 1", "removeinv 126"}},
    {"delroot", false, {"notify 02_06_delroot 1", "removeinv 127"}},
    {"delbottle", false, {"notify 02_06_delbottle 1", "removeinv 128"}},
    {"delflower", false, {"notify 02_06_delflower 1", "removeinv 129"}},
    {"delhelm", false, {"notify 02_06_delhelm 1", "removeinv 130"}},
    {"perscomments", true, {"notify 02_perscomments 1", "dialogcustom"}},
};

// Location 2, Chapter 2 ("game_progress" from 80 to 82), 3 threads
const std::vector<tb::ThreadText> kLoc2Chapter2 = {
    {"main",
     false,
     {"notify 02_09_az_door1 149",
      "showtask 160",
      "save",
      "notify 02_06_az_dad 152",
      "inter 0",
      "removeinv 159",
      "loadroom 83001",
      "cut 02_30_base 152",
      "loadroom 80601",
      "notify 02_30_base 101",
      "cut 02_06_az_dad 153",
      "dialog 2027",
      "inter 1",
      "notify 02_09_az_door1 152",
      "removeinv 160",
      "loadroom 14",
      "notify 02_14_base 151",
      "loadroom 9",
      "notify 02_09_az_door1 153",
      "inter 0",
      "loadroom 82603",
      "dialog 2019",
      "loadroom 29"}},
    {"seals",
     false,
     {"pick 160 02_07_az_seal_01@7 02_07_az_seal_02@7 02_08_az_seal_03@8 02_08_az_seal_04@8 02_10_az_seal_05@10 "
      "02_10_az_seal_06@10 02_10_az_seal_07@10"}},
    {"perscomments", true, {"notify 02_perscomments 1", "dialogcustom"}},
};

// Location 3, Chapter 1 (the only chapter), 17 threads
const std::vector<tb::ThreadText> kLoc3Chapter1 = {
    {"main",
     false,
     {"inter 0",
      "cut 03_01_wp_mirror 151",
      "inter 1",
      "save",
      "notify 03_02_az_watches 151",
      "inter 0",
      "cut 03_02_az_watches 152",
      "dialog 3001",
      "inter 1",
      "notify 03_02_az_watches 153",
      "inter 0",
      "cut 03_02_nina 151",
      "dialog 3004",
      "cut 03_02_nina 3004",
      "dialog 3005",
      "loadroom 8",
      "cut 03_08_base 151",
      "loadroom 2",
      "cut 03_02_nina 152",
      "inter 1",
      "dialog 3006",
      "showtask 110",
      "showtask 111",
      "save",
      "notify 03_01_az_mirror 151",
      "inter 0",
      "cut 03_01_wp_mirror 152",
      "inter 1"}},
    {"steps",
     false,
     {"pick 107 03_04_az_ladder_01@4 03_04_az_ladder_02@4 03_05_az_ladder_03@5 03_05_az_ladder_04@5 "
      "03_05_az_ladder_05@5"}},
    {"arrows", false, {"pick 108 03_03_az_arrow_01@3 03_05_az_arrow_02@5"}},
    {"wnumbers",
     false,
     {"pick 109 03_03_az_wnum_04@3 03_03_az_wnum_05@3 03_03_az_wnum_08@3 03_03_az_wnum_11@3 03_04_az_wnum_01@4 "
      "03_04_az_wnum_02@4 03_04_az_wnum_03@4 03_04_az_wnum_10@4 03_04_az_wnum_13@4 03_05_az_wnum_06@5 "
      "03_05_az_wnum_07@5 03_05_az_wnum_09@5 03_05_az_wnum_12@5"}},
    {"kletka", true, {"notify 03_01_az_to03 1", "dialog 3003", "showtask 107", "notify 01_items 107"}},
    {"watches",
     true,
     {"notify 03_02_watchescmt 1", "dialog 3002", "showtask 108", "showtask 109", "notify 01_items 108",
      "notify 01_items 109"}},
    {"mirror",
     false,
     {"pick 110 03_03_az_mirr_01@3 03_04_az_mirr_02@4 03_04_az_mirr_03@4 03_04_az_mirr_04@4 03_04_az_mirr_05@4 "
      "03_05_az_mirr_06@5 03_05_az_mirr_07@5 03_05_az_mirr_08@5 03_05_az_mirr_09@5 03_05_az_mirr_10@5"}},
    {"mkeys",
     false,
     {"pick 111 03_03_az_mkey_01@3 03_03_az_mkey_02@3 03_04_az_mkey_03@4 03_04_az_mkey_04@4 03_05_az_mkey_05@5"}},
    {"delsteps", false, {"notify 03_delsteps 1", "removeinv 107"}},
    {"delnumbers", false, {"notify 03_delnumbers 1", "removeinv 109"}},
    {"delarrows", false, {"notify 03_delarrows 1", "removeinv 108"}},
    {"delmirr", false, {"notify 03_delmirr 1", "removeinv 110"}},
    {"delmkeys", false, {"notify 03_delmkeys 1", "removeinv 111"}},
    {"mirrorcmt", true, {"notify 03_01_mirrorcmt 1", "dialog 3007"}},
    {"inv_off", true, {"notify 03_inv_off 1", "inter 0"}},
    {"inv_on", true, {"notify 03_inv_on 1", "inter 1"}},
    {"perscomments", true, {"notify 03_perscomments 1", "dialogcustom"}},
};

// The tests share one running game. Those that read threads first create the location they need
// with tb::recreateLocation, so they do not build on what an earlier test left. Nothing here sends
// the 555 that starts play, so the checks are on what the creation alone leaves.
class ScenarioLoc23 : public ::testing::Test {
 protected:
  // GoogleTest calls this before the first test of the suite, and again in each round when the
  // tests are repeated in one process. There is no matching teardown, so s_dir stays set and the
  // early return prevents a second start of the game.
  static void SetUpTestSuite() {
    if (s_dir) return;
    // Just the address is kept, so the directory object that programDir returns by reference has
    // to outlive the tests.
    s_dir = &kt::programDir("scen23");
    // No "cur_loc" here: the set-up object would set it again at every creation of the
    // scene, and the tests choose the location themselves.
    tb::GameRunner::start(s_dir->path(), {{"opt.game_state", "100"}}, "", {"02_scenario.scene", "03_scenario.scene"});
    // The tests of this fixture ask for no frames themselves: they go straight from
    // recreateLocation to reading the result.
    tb::GameRunner::frames(5);
  }
  // The play threads of the location's game interface; throws when there is none.
  static PlayThreads& gi() {
    // Asked for again at each call instead of being stored, so a test that has just created
    // another location reads that location's threads and not an old pointer.
    PlayThreads* threads = readout::playThreads();
    // The ASSERT_ macros work only in functions that return void, and this one returns a
    // reference. A missing interface is therefore thrown, which GoogleTest by default reports as a
    // failure of the running test.
    if (!threads) throw std::runtime_error("no game interface");
    return *threads;
  }
  // The mark is a log size taken earlier. A mark equal to the present size gives an empty text;
  // one beyond it would make substr throw std::out_of_range.
  static std::string since(size_t mark) { return tb::GameRunner::log().substr(mark); }
  // A thread that does not exist gives -1. No expected count is negative, so the comparison fails
  // with a readable value instead of following a null pointer.
  static int taskCount(int thread) { return gi().thread(thread) ? gi().thread(thread)->taskCount : -1; }

  // Null until the set-up has run, and so also the flag that tells whether the game was started.
  static kt::TempDir* s_dir;
};
kt::TempDir* ScenarioLoc23::s_dir = nullptr;

// Must match the scene file name passed to GameRunner::start, because the scene's objects are
// asked for by it.
const char* const kLoc2 = "02_scenario.scene";

// Progress 25 is the lowest value of Chapter 1. The checks go from coarse to fine: the number of
// threads, then the names and task counts of the first six, then the whole of kLoc2Chapter1.
// threadDifferences gives an empty text when nothing differs, so a failure prints what it found.
TEST_F(ScenarioLoc23, Location2Chapter1BuildsItsTwentyNineThreads) {
  // Taken before the location is created, so the search for failed lookups covers the messages of
  // this creation and not those of the start or of an earlier test.
  const size_t mark = tb::GameRunner::log().size();
  ASSERT_TRUE(tb::recreateLocation(2, 25, 0));
  // Has to be fatal: the loop below follows thread pointers by number without testing them.
  ASSERT_EQ(gi().threadCount, 29);
  // The number is the place in the chapter's table, counted from 0. "orlock_evil" is the sixth
  // entry, so it is thread 5, and its eight task texts give the count 8.
  const struct {
    int thread;
    const char* name;
    int tasks;
  } listed[] = {{0, "main", 42},    {1, "showingredients", 9}, {2, "raven", 17},
                {3, "dev1_cmt", 5}, {4, "orlock", 5},          {5, "orlock_evil", 8}};
  for (const auto& l : listed) {
    EXPECT_EQ(gi().thread(l.thread)->name, l.name);
    EXPECT_EQ(taskCount(l.thread), l.tasks) << l.name;
  }
  EXPECT_EQ(tb::threadDifferences(gi(), kLoc2Chapter1), "");
  // Every object the chapter names is in the fixture, so no lookup failed.
  EXPECT_EQ(tb::missingObjects(since(mark)), 0) << since(mark);
}

// Progress 80 is the lowest value of Chapter 2. The exact count of 3 also shows that no threads of
// a Chapter 1 built earlier in the same game are left over.
TEST_F(ScenarioLoc23, Location2Chapter2BuildsItsThreeThreads) {
  ASSERT_TRUE(tb::recreateLocation(2, 80, 0));
  ASSERT_EQ(gi().threadCount, 3);
  EXPECT_EQ(gi().thread(0)->name, "main");
  EXPECT_EQ(taskCount(0), 23);
  EXPECT_EQ(tb::threadDifferences(gi(), kLoc2Chapter2), "");
}

// Created with progress 0, which in location 2 would give no threads at all; the single chapter of
// location 3 is not tied to a range.
TEST_F(ScenarioLoc23, Location3BuildsItsSeventeenThreadsOfWhichSixLoop) {
  ASSERT_TRUE(tb::recreateLocation(3, 0, 0));
  ASSERT_EQ(gi().threadCount, 17);
  EXPECT_EQ(taskCount(0), 28);
  EXPECT_EQ(gi().thread(5)->name, "watches");
  EXPECT_EQ(taskCount(5), 6);
  // Filled in the order of the thread numbers (4, 5, 13, 14, 15, 16) and compared as a whole, so a
  // thread that loops unexpectedly fails the test just as one that no longer loops does.
  std::vector<std::string> looping;
  for (int i = 0; i < gi().threadCount; ++i)
    if (gi().thread(i)->loop) looping.push_back(gi().thread(i)->name);
  EXPECT_EQ(looping, (std::vector<std::string>{"kletka", "watches", "mirrorcmt", "inv_off", "inv_on", "perscomments"}));
  EXPECT_EQ(tb::threadDifferences(gi(), kLoc3Chapter1), "");
  // Lookup by name and lookup by number must lead to the same object. "steps" is the second entry
  // of the table, so its id is 1. The assertion keeps the id from being read through a null
  // pointer.
  ASSERT_TRUE(gi().getThread("steps"));
  EXPECT_EQ(gi().getThread("steps")->id, 1);
  EXPECT_EQ(gi().getThread("steps"), gi().thread(1));
}

// The rows for location 2 stand on both sides of each limit: 24 and 25, 31 and 32, 79 and 80, 82
// and 83. Outside the chapters the location is still created, but with no threads. It must have a
// game interface even then, since gi() throws without one.
TEST_F(ScenarioLoc23, GameProgressChoosesTheChapter) {
  const std::vector<tb::ThreadText> none;
  const struct {
    int loc, progress, load;
    // Rows refer to the expected tables instead of copying them, so "none" is a named vector that
    // lives as long as the rows.
    const std::vector<tb::ThreadText>& want;
  } cases[] = {
      {2, 24, 0, none},          {2, 25, 0, kLoc2Chapter1}, {2, 31, 0, kLoc2Chapter1}, {2, 32, 0, none},
      {2, 79, 0, none},          {2, 80, 0, kLoc2Chapter2}, {2, 82, 0, kLoc2Chapter2}, {2, 83, 0, none},
      {2, 0, 0, none},           {2, 25, 1, kLoc2Chapter1}, {2, 82, 1, kLoc2Chapter2}, {3, 0, 0, kLoc3Chapter1},
      {3, 50, 0, kLoc3Chapter1}, {3, 90, 0, kLoc3Chapter1}, {3, 90, 1, kLoc3Chapter1},
  };
  // The third number must not change the choice: progress 25 and 82 in location 2 and 90 in
  // location 3 appear both as a new game (0) and as a restored one (1), with the same table
  // expected.
  for (const auto& c : cases) {
    const std::string at = "location " + std::to_string(c.loc) + ", progress " + std::to_string(c.progress) +
                           ", restoring " + std::to_string(c.load);
    ASSERT_TRUE(tb::recreateLocation(c.loc, c.progress, c.load)) << at;
    EXPECT_EQ(tb::threadDifferences(gi(), c.want), "") << at;
  }
}

// Progress 81 lies inside Chapter 2 (80 to 82), and the last argument 1 asks for a restored game.
// The 13 names are the complete list, so one hidden object too many fails the test as well as one
// too few.
TEST_F(ScenarioLoc23, RestoringChapter2HidesTheCraneYardOfRoom1) {
  // The location's scene is loaded anew with every object shown.
  ASSERT_TRUE(tb::recreateLocation(2, 81, 1));
  std::vector<std::string> hidden = tb::sceneObjects(kLoc2, false);
  // Sorting makes the result independent of the order in which the scene lists its objects. The
  // expected names must therefore stay in byte order too, with the "az" names before "02_01_can".
  std::sort(hidden.begin(), hidden.end());
  EXPECT_EQ(hidden,
            (std::vector<std::string>{"02_01_az_barrel", "02_01_az_can", "02_01_az_crane", "02_01_az_dev1",
                                      "02_01_az_leg", "02_01_az_raven", "02_01_az_to02", "02_01_az_to03",
                                      "02_01_az_to04", "02_01_can", "02_01_leg", "02_01_raven", "02_01_rgear"}));
}

// The inventory keeps no items yet, so the given item is read from the table: the first step
// of chapter 2, on a new game only.
TEST_F(ScenarioLoc23, OnlyChapter2OfLocation2GivesAnItemFirstAndOnlyOnANewGame) {
  // The text gives the item and the progress range of its chapter: 159, from 80 to 82. As the
  // single entry, it also shows that Chapter 1 gives nothing. The main thread of Chapter 2 removes
  // item 159 in its sixth task, while no thread of that chapter picks or shows it.
  EXPECT_EQ(tb::itemsGiven(scenario::loc2()), (std::vector<std::string>{"159@80-82"}));
  // The list above tells which item is given but not where the step stands, so its place at the
  // front is checked here. The chosen chapter is used without a null test, which needs a progress
  // inside a chapter, as 80 is.
  EXPECT_EQ(scenario::chooseChapter(scenario::loc2(), 80)->steps.front().action, scenario::Action::GiveItem);
  EXPECT_TRUE(tb::itemsGiven(scenario::loc3()).empty());
}

// The order of the cases matters. Location 3 comes last, straight after location 2 has set the
// object, so a value left over from there would show up as something other than 0.
TEST_F(ScenarioLoc23, TheHintNeverChoosesTheRoom1GearAfterEveryCreationInLocation2) {
  const OBJECT_HANDLE gear = tb::GameRunner::handle("02_01_rgear");
  ASSERT_NE(gear, 0);
  // Progress 0 chooses no chapter and builds 0 threads, yet the gear is expected there as well:
  // the setting belongs to the location and not to one of its chapters.
  const struct { int loc, progress, threads; } cases[] = {{2, 0, 0}, {2, 25, 29}, {2, 80, 3}, {3, 25, 17}};
  for (const auto& c : cases) {
    ASSERT_TRUE(tb::recreateLocation(c.loc, c.progress, 0));
    const std::string at = "location " + std::to_string(c.loc) + ", progress " + std::to_string(c.progress);
    PlayThreads& s = gi();
    EXPECT_EQ(s.threadCount, c.threads) << at;
    if (c.loc == 3) {
      EXPECT_EQ(readout::hintNeverObject(), 0) << at;
      continue;
    }
    // Each creation loads the scene anew, so the handle is looked up again rather than taken from
    // before the loop.
    const OBJECT_HANDLE now = tb::GameRunner::handle("02_01_rgear");
    // Without this, a gear that was not found and a hint object that was not set could both be 0,
    // and the next comparison would pass.
    ASSERT_NE(now, 0);
    EXPECT_EQ(readout::hintNeverObject(), now) << at;
    if (c.progress == 25) {
      // The gear is also the last object of the pick task for item 119 ("gears").
      const __TASK* gears = s.task(6, 0);
      ASSERT_TRUE(gears);
      EXPECT_EQ(gears->param, 119);
      EXPECT_EQ(gears->objects[6].object, now);
      EXPECT_EQ(gears->objects[6].visual, now);
    }
  }
}

TEST_F(ScenarioLoc23, ThePickTaskForItem131ShowsItsObjectFromRoom1) {
  ASSERT_TRUE(tb::recreateLocation(2, 30, 0));
  _PLAY_THREAD* zelje = gi().getThread("zelje");
  ASSERT_TRUE(zelje);
  EXPECT_EQ(zelje->id, 22);
  // The arguments are thread, task and object, each counted from 0: "zelje" is thread 22, with one
  // task that lists one object.
  const __TASK_OBJ* o = gi().taskObject(22, 0, 0);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->object, tb::GameRunner::handle("02_06_zelje"));
  // The object's name begins with 02_06, but the table places it at "@1". Room and cam both have
  // to be 1, so neither can be worked out from the name.
  EXPECT_EQ(o->room, 1);
  EXPECT_EQ(o->cam, 1);
}

}  // namespace

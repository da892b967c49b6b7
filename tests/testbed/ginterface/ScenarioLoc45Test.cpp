// The scenarios of locations 4 and 5 on their fixture locations: the threads and tasks the
// tables build, the chapter each "game_progress" chooses, and what a new game and a
// restored game hide and show. Real Ogre with the GL render system in a real X window;
// every object the tables name is a box of the fixture, and the objects the threads talk
// to are the test bed's echoes.
#include "GameRunner.h"
#include "ScenarioRecords.h"
#include "TestSupport.h"
#include "probes/ReadOut.h"
#include "sc-hdr/ginterface/PlayThreads.h"
#include "sc-hdr/ginterface/ScenarioRunner.h"
#include "services/ObjectServices.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Location 4, Chapter 1 ("game_progress" 40 or 41), 1 thread
const std::vector<tb::ThreadText> kLoc4Chapter1 = {
    {"main",
     false,
     {"save", "notify 04_01_az_watchman 151", "inter 0", "loadroom 83005", "dialog 4001", "inter 0",
      "cut 04_01_az_watchman 152", "dialog 4002", "loadroom 31"}},
};

// Location 4, Chapter 2 ("game_progress" from 45 to 52), 5 threads
const std::vector<tb::ThreadText> kLoc4Chapter2 = {
    {"main",
     false,
     {"save",
      "notify 04_01_az_watchman 153",
      "removeinv 141",
      "inter 0",
      "loadroom 83003",
      "dialog 4003",
      "cut 04_01_az_to02 151",
      "inter 1",
      "notify 04_02_az_rival 151",
      "inter 0",
      "loadroom 82901",
      "dialog 4004",
      "inter 1",
      "showtask 142",
      "showtask 143",
      "notify 01_items 142",
      "notify 04_02_az_generator 151",
      "removeinv 142",
      "removeinv 143",
      "loadroom 9",
      "notify 04_09_base 151",
      "loadroom 2",
      "save",
      "notify 04_02_az_rival 152",
      "inter 0",
      "loadroom 82904",
      "dialog 4007",
      "inter 1",
      "showtask 144",
      "notify 04_02_az_rival 153",
      "removeinv 144",
      "inter 0",
      "loadroom 82903",
      "dialog 4008",
      "cut 04_02_az_rival 154",
      "loadroom 10",
      "notify 04_10_base 151",
      "loadroom 2",
      "dialog 4009",
      "inter 1",
      "notify 04_02_az_rival 155",
      "inter 0",
      "loadroom 82902",
      "dialog 4010",
      "inter 1"}},
    {"chips",
     false,
     {"pick 142 04_04_az_cond_01@4 04_04_az_cond_02@4 04_04_az_cond_03@4 04_05_az_cond_04@5 04_05_az_cond_05@5 "
      "04_05_az_cond_06@5 04_06_az_cond_07@6 04_06_az_cond_08@6"}},
    {"chips",
     false,
     {"pick 143 04_04_az_chip_01@4 04_05_az_chip_02@5 04_05_az_chip_03@5 04_06_az_chip_04@6 04_06_az_chip_05@6"}},
    {"bats",
     false,
     {"pick 144 04_04_az_bat_01@4 04_04_az_bat_02@4 04_04_az_bat_03@4 04_04_az_bat_04@4 04_05_az_bat_05@5 "
      "04_06_az_bat_06@6 04_06_az_bat_07@6 04_06_az_bat_08@6 04_06_az_bat_09@6"}},
    {"perscomments", true, {"notify 04_perscomments 1", "dialogcustom"}},
};

// Location 4, Chapter 3 ("game_progress" 82 or more), 7 threads
const std::vector<tb::ThreadText> kLoc4Chapter3 = {
    {"main",
     false,
     {"save",
      "notify 04_02_az_director 151",
      "inter 0",
      "loadroom 82701",
      "notify 04_02_az_director 98",
      "dialog 4024",
      "inter 1",
      "notify 04_02_az_director 99",
      "showtask 161",
      "notify 01_items 161",
      "notify 04_03_az_to08 151",
      "removeinv 162",
      "notify 04_08_az_lamps 151",
      "removeinv 161",
      "notify 04_02_az_director 152",
      "inter 0",
      "loadroom 82701",
      "notify 04_02_az_director 98",
      "dialog 4026",
      "inter 1",
      "notify 04_02_az_director 99",
      "showtask 165",
      "notify 01_items 165",
      "notify 04_02_az_director 153",
      "removeinv 165",
      "inter 0",
      "loadroom 82701",
      "notify 04_02_az_director 98",
      "dialog 4042",
      "inter 1",
      "notify 04_02_az_director 99",
      "showtask 163",
      "notify 01_items 163",
      "notify 04_02_az_director 154",
      "removeinv 163",
      "inter 0",
      "loadroom 82701",
      "notify 04_02_az_director 98",
      "notify 04_02_az_director 161",
      "loadroom 82806",
      "notify 04_02_az_director 163",
      "dialog 4028",
      "dialog 4029",
      "dialog 4030",
      "notify 04_02_az_director 164",
      "dialog 4031",
      "dialog 4032",
      "notify 04_02_az_director 166",
      "dialog 4033",
      "dialog 4034",
      "dialog 4035",
      "dialog 4036",
      "dialog 4037",
      "dialog 4038",
      "dialog 4039",
      "dialog 4040",
      "dialog 4041",
      "notify 04_25_base 151"}},
    {"bulbs",
     false,
     {"pick 161 04_05_az_lamp_01@5 04_06_az_lamp_02@6 04_07_az_lamp_03@7 04_07_az_lamp_04@7 04_07_az_lamp_05@7 "
      "04_07_az_lamp_06@7"}},
    {"ladder", false, {"pick 162 04_06_az_ladder_01@6 04_07_az_ladder_02@7 04_07_az_ladder_03@7"}},
    {"toys",
     false,
     {"pick 165 04_03_az_toy_01@3 04_03_az_toy_02@3 04_03_az_toy_03@3 04_03_az_toy_04@3 04_03_az_toy_05@3 "
      "04_03_az_toy_06@3 04_03_az_toy_07@3 04_03_az_toy_08@3 04_03_az_toy_09@3"}},
    {"cb",
     false,
     {"pick 163 04_04_az_cb_01@4 04_04_az_cb_02@4 04_04_az_cb_03@4 04_05_az_cb_04@5 04_06_az_cb_05@6 04_06_az_cb_06@6 "
      "04_06_az_cb_07@6 04_07_az_cb_08@7 04_07_az_cb_09@7 04_07_az_cb_10@7"}},
    {"showladder", false, {"notify 04_showladder 1", "showtask 162", "notify 01_items 162"}},
    {"perscomments", true, {"notify 04_perscomments 1", "dialogcustom"}},
};

// Location 5, Chapter 1 (the only chapter, "game_progress" from 60 to 76), 21 threads
const std::vector<tb::ThreadText> kLoc5Chapter1 = {
    {"main",
     false,
     {"save",
      "notify 05_01_az_to04 151",
      "inter 0",
      "loadroom 81502",
      "notify 05_15_domofon 151",
      "dialog 5001",
      "cut 05_01_az_to04 152",
      "dialog 5002",
      "inter 1",
      "notify 05_02_az_adv 151",
      "dialog 5026",
      "showtask 146",
      "notify 01_items 146",
      "notify 05_02_az_prilavok 151",
      "removeinv 147",
      "cut 05_02_az_prilavok 152",
      "notify 05_01_az_to04 153",
      "removeinv 146",
      "inter 0",
      "loadroom 81502",
      "notify 05_15_domofon 151",
      "dialog 5004",
      "cut 05_01_az_to04 154",
      "inter 0",
      "loadroom 4",
      "dialog 5007",
      "showtask 148",
      "inter 1",
      "save",
      "notify 05_04_az_psych 151",
      "removeinv 148",
      "loadroom 12",
      "notify 05_12_base 151",
      "inter 0",
      "loadroom 81604",
      "dialog 5009",
      "inter 1",
      "showtask 149",
      "notify 01_items 149",
      "notify 05_04_az_psych 152",
      "removeinv 149",
      "inter 0",
      "loadroom 81604",
      "dialog 5010",
      "loadroom 31",
      "notify 05_31_base 151",
      "loadroom 4",
      "dialog 5011",
      "inter 1",
      "showtask 150",
      "notify 05_04_az_psych 153",
      "removeinv 150",
      "inter 0",
      "loadroom 81603",
      "dialog 5012",
      "inter 1",
      "save",
      "notify 05_04_az_table 151",
      "loadroom 13",
      "notify 05_13_base 151",
      "loadroom 4",
      "notify 05_13_base 152",
      "notify 05_04_az_psych 154",
      "removeinv 164",
      "inter 0",
      "loadroom 81604",
      "dialog 5013",
      "inter 1"}},
    {"key", false, {"pick 145 05_02_az_key@2"}},
    {"psybooks",
     false,
     {"pick 146 05_02_az_psybook_01@2 05_02_az_psybook_02@2 05_02_az_psybook_03@2 05_02_az_psybook_04@2 "
      "05_03_az_psybook_05@3 05_03_az_psybook_06@3"}},
    {"coins",
     false,
     {"pick 147 05_03_az_coin_01@3 05_03_az_coin_02@3 05_03_az_coin_03@3 05_03_az_coin_04@3 05_03_az_coin_05@3 "
      "05_03_az_coin_06@3"}},
    {"showkey", false, {"notify 05_showkey 1", "showtask 145", "notify 01_items 145"}},
    {"showcoins", false, {"notify 05_showcoins 1", "showtask 147"}},
    {"mailbox", false, {"notify 05_01_az_to03 151", "removeinv 145"}},
    {"cards",
     false,
     {"pick 148 05_05_az_card_01@5 05_05_az_card_02@5 05_05_az_card_03@5 05_05_az_card_04@5 05_06_az_card_05@6 "
      "05_06_az_card_06@6 05_07_az_card_07@7 05_07_az_card_08@7"}},
    {"tea",
     false,
     {"pick 149 05_05_az_tea_01@5 05_05_az_tea_02@5 05_05_az_tea_03@5 05_06_az_tea_04@6 05_06_az_tea_05@6 "
      "05_06_az_tea_06@6 05_06_az_tea_07@6 05_06_az_tea_08@6 05_07_az_tea_09@7 05_07_az_tea_10@7"}},
    {"engines",
     false,
     {"pick 150 05_04_az_engine_01@4 05_05_az_engine_01@5 05_05_az_engine_02@5 05_05_az_engine_03@5 "
      "05_06_az_engine_01@6"}},
    {"tabletki", false, {"pick 164 05_04_tabletki@4"}},
    {"perscomments", true, {"notify 05_perscomments 1", "dialogcustom"}},
    {"main_mom",
     false,
     {"notify 05_08_az_mom 151",
      "inter 0",
      "loadroom 81702",
      "dialog 5014",
      "inter 1",
      "notify 01_items 151",
      "showtask 151",
      "showtask 152",
      "showtask 153",
      "showtask 154",
      "save",
      "notify 05_10_az_grating 151",
      "removeinv 151",
      "notify 05_10_az_grating 152",
      "removeinv 152",
      "notify 05_10_az_grating 153",
      "removeinv 153",
      "removeinv 154",
      "notify 05_08_az_mom 152",
      "inter 0",
      "loadroom 81704",
      "dialog 5016",
      "inter 1",
      "showtask 155",
      "notify 01_items 155",
      "notify 05_08_az_comp 151",
      "removeinv 155",
      "loadroom 14",
      "notify 05_14_base 151",
      "inter 0",
      "loadroom 81704",
      "dialog 5017",
      "inter 1",
      "notify 01_items 156",
      "showtask 156",
      "showtask 157",
      "showtask 158",
      "save",
      "notify 05_08_az_mom 153",
      "removeinv 156",
      "removeinv 157",
      "removeinv 158",
      "inter 0",
      "loadroom 81704",
      "dialog 5018",
      "loadroom 20"}},
    {"fans",
     false,
     {"pick 151 05_09_az_fan_01@9 05_09_az_fan_02@9 05_11_az_fan_03@11 05_10_az_fan_04@10 05_10_az_fan_05@10 "
      "05_10_az_fan_06@10"}},
    {"grating", false, {"pick 152 05_08_az_grating@8"}},
    {"screwdriver", false, {"pick 153 05_11_az_scrdr@11"}},
    {"screws", false, {"pick 154 05_09_az_screw_01@9 05_09_az_screw_02@9 05_11_az_screw_03@11 05_11_az_screw_04@11"}},
    {"disks",
     false,
     {"pick 155 05_09_az_disk_01@9 05_09_az_disk_02@9 05_09_az_disk_03@9 05_11_az_disk_04@11 05_10_az_disk_05@10 "
      "05_10_az_disk_06@10 05_10_az_disk_07@10"}},
    {"kovevarka", false, {"pick 156 05_10_az_coffee@10"}},
    {"kofe", false, {"pick 157 05_09_az_coffe@9"}},
    {"sugar", false, {"pick 158 05_09_az_sugar@9"}},
};

// One game, started with the scenes of both locations, serves the whole suite, and the tests
// switch locations inside it. None of them sends the 555 with which ScenarioPlay starts play, so
// they check the threads as built and the visibility as first set, not how the story runs.
class ScenarioLoc45 : public ::testing::Test {
 protected:
  // A static function, run by GoogleTest before the first test and not before each one, so the
  // costly start of the game with its window is shared.
  static void SetUpTestSuite() {
    // Repeated test rounds in one process come through here again. As s_dir is not reset anywhere,
    // they keep using the game that is already running.
    if (s_dir) return;
    // programDir returns a reference and the fixture stores its address, so the object behind it
    // must stay alive until the last test; nothing here deletes it.
    s_dir = &kt::programDir("scen45");
    // Both scene files are named at the start because the tests move between locations 4 and 5 in
    // the same game, some of them within a single test.
    tb::GameRunner::start(s_dir->path(), {{"opt.game_state", "100"}}, "", {"04_scenario.scene", "05_scenario.scene"});
    tb::GameRunner::frames(5);
  }
  // Call this after recreateLocation and do not hold the reference across the next one; each call
  // fetches the current threads again.
  static PlayThreads& gi() {
    PlayThreads* t = readout::playThreads();
    // Throwing ends the test at once. An ASSERT_ macro could not be used, as it returns without a
    // value and this function must return a reference.
    if (!t) throw std::runtime_error("no game interface");
    return *t;
  }
  // Gives the part of the log written after the mark. The mark has to be a size of this same log
  // taken earlier, since substr throws when it lies beyond the end.
  static std::string since(size_t mark) { return tb::GameRunner::log().substr(mark); }
  // The -1 for a missing thread cannot equal an expected task count, so the check fails cleanly
  // without touching a null pointer.
  static int taskCount(int thread) { return gi().thread(thread) ? gi().thread(thread)->taskCount : -1; }
  // The name is turned into a handle at each call, so the answer is about the scene as it is now.
  // Ask for objects of the location created last: the toys belong to location 4, the coins and
  // engines to location 5.
  static bool visible(const std::string& name) { return ObjectServices::isObjVisible(tb::GameRunner::handle(name)); }

  // Shared by all tests of the suite, and null until the game has been started.
  static kt::TempDir* s_dir;
};
kt::TempDir* ScenarioLoc45::s_dir = nullptr;

// All three chapters are built one after another in the same game, so each pass also shows that
// the threads of the chapter before are gone: 1 thread, then 5, then 7.
TEST_F(ScenarioLoc45, Location4BuildsTheThreadsOfEachChapter) {
  // The three values reach the chapters at different places: 40 is the lowest of Chapter 1, 50
  // lies inside 45 to 52, and 90 is above 82, from where Chapter 3 is open upwards.
  const struct {
    int progress;
    const std::vector<tb::ThreadText>* want;
    // These counts can be worked out from the tables, for example 9 texts in the "main" of
    // kLoc4Chapter1. Written out as numbers, they still catch a task that was dropped from both
    // the scenario and the expected table.
    int threads, mainTasks;
  } chapters[] = {{40, &kLoc4Chapter1, 1, 9}, {50, &kLoc4Chapter2, 5, 45}, {90, &kLoc4Chapter3, 7, 58}};
  for (const auto& c : chapters) {
    // Set anew in each pass, so a failed lookup is charged to the chapter that caused it.
    const size_t mark = tb::GameRunner::log().size();
    ASSERT_TRUE(tb::recreateLocation(4, c.progress, 0));
    const std::string at = "progress " + std::to_string(c.progress);
    // Fatal, because the next line follows the pointer to thread 0, which needs at least one
    // thread.
    ASSERT_EQ(gi().threadCount, c.threads) << at;
    EXPECT_EQ(gi().thread(0)->name, "main") << at;
    EXPECT_EQ(taskCount(0), c.mainTasks) << at;
    // Compares names, loop flags and tasks with the expected table; an empty text means no
    // difference, and otherwise the text itself appears in the failure.
    EXPECT_EQ(tb::threadDifferences(gi(), *c.want), "") << at;
    // The log since the mark is printed on failure, so the name of an object that was not found
    // can be read there.
    EXPECT_EQ(tb::missingObjects(since(mark)), 0) << since(mark);
  }
}

// Chapter 2 has two threads with the same name: thread 1 picks item 142 and thread 2 picks item
// 143. The name leads to the lower number, so the second one has to be reached by its number.
TEST_F(ScenarioLoc45, Location4sTwoChipsThreadsAreFoundByTheFirst) {
  ASSERT_TRUE(tb::recreateLocation(4, 45, 0));
  ASSERT_EQ(gi().threadCount, 5);
  EXPECT_EQ(gi().thread(1)->name, "chips");
  EXPECT_EQ(gi().thread(2)->name, "chips");
  // Comparing pointers shows more than comparing names would, as both threads are called "chips".
  EXPECT_EQ(gi().getThread("chips"), gi().thread(1));
  EXPECT_EQ(gi().getThread("chips")->id, 1);
  // Item 143 proves that thread 2 is a thread of its own and not a second copy of thread 1, whose
  // task is for item 142.
  EXPECT_EQ(gi().task(2, 0)->param, 143);
}

// The chapter holds two long threads, "main" and "main_mom". The second does not start a new
// numbering: twelve threads, 0 to 11, come before it, so it is thread 12, and the eight picking
// threads after it take 13 to 20, which makes 21.
TEST_F(ScenarioLoc45, Location5RunsTwoStoryLinesWhoseThreadNumbersRunOn) {
  const size_t mark = tb::GameRunner::log().size();
  ASSERT_TRUE(tb::recreateLocation(5, 61, 0));
  ASSERT_EQ(gi().threadCount, 21);
  EXPECT_EQ(gi().thread(0)->name, "main");
  EXPECT_EQ(taskCount(0), 68);
  EXPECT_EQ(gi().thread(12)->name, "main_mom");
  // The id must equal the place in the list, so code that works with the id and code that counts
  // through the threads mean the same one.
  EXPECT_EQ(gi().thread(12)->id, 12);
  EXPECT_EQ(taskCount(12), 46);
  EXPECT_EQ(tb::threadDifferences(gi(), kLoc5Chapter1), "");
  // "coins" is the fourth entry of the table and so has id 3. The assertion comes first because
  // the id is read through the returned pointer.
  ASSERT_TRUE(gi().getThread("coins"));
  EXPECT_EQ(gi().getThread("coins")->id, 3);
  EXPECT_EQ(gi().getThread("main_mom"), gi().thread(12));
  // The mark was taken before the creation, so this covers the lookups for both story lines.
  EXPECT_EQ(tb::missingObjects(since(mark)), 0) << since(mark);
}

// Location 4 has two gaps, 42 to 44 and 53 to 81, where no threads are expected; the values at
// their edges are tested on both sides. Progress 200 stands for the open end of Chapter 3.
// Location 5 accepts 60 to 76, so 59 and 77 must give nothing.
TEST_F(ScenarioLoc45, GameProgressChoosesTheChapter) {
  // The expected result for a progress that no chapter covers. The rows keep a reference to it, so
  // it must outlive them.
  const std::vector<tb::ThreadText> none;
  const struct {
    int loc, progress, load;
    const std::vector<tb::ThreadText>& want;
  } cases[] = {
      {4, 39, 0, none},          {4, 40, 0, kLoc4Chapter1}, {4, 41, 0, kLoc4Chapter1}, {4, 41, 1, kLoc4Chapter1},
      {4, 42, 0, none},          {4, 43, 0, none},          {4, 44, 0, none},          {4, 45, 0, kLoc4Chapter2},
      {4, 52, 0, kLoc4Chapter2}, {4, 52, 1, kLoc4Chapter2}, {4, 53, 0, none},          {4, 60, 0, none},
      {4, 81, 0, none},          {4, 82, 0, kLoc4Chapter3}, {4, 82, 1, kLoc4Chapter3}, {4, 200, 0, kLoc4Chapter3},
      {5, 59, 0, none},          {5, 60, 0, kLoc5Chapter1}, {5, 76, 0, kLoc5Chapter1}, {5, 76, 1, kLoc5Chapter1},
      {5, 77, 0, none},
  };
  // The last chosen chapter must not linger: the row for 42 follows two with Chapter 1 and still
  // expects no threads. The rows with 1 as third number repeat 41, 52, 82 and 76 as a restored
  // game and expect the same table as a new one.
  for (const auto& c : cases) {
    ASSERT_TRUE(tb::recreateLocation(c.loc, c.progress, c.load));
    EXPECT_EQ(tb::threadDifferences(gi(), c.want), "")
        << "location " << c.loc << ", progress " << c.progress << ", restoring " << c.load;
  }
}

// The inventory keeps no items yet, so the given item is read from the table: the first step
// of chapter 2, on a new game only.
TEST_F(ScenarioLoc45, OnlyChapter2OfLocation4GivesAnItemFirstAndOnlyOnANewGame) {
  // Reads as item 141 for progress 45 to 52. The list covers the whole location, so Chapters 1 and
  // 3 give nothing. In Chapter 2 the third task of "main" removes item 141, and none of the
  // chapter's threads picks or shows it.
  EXPECT_EQ(tb::itemsGiven(scenario::loc4()), (std::vector<std::string>{"141@45-52"}));
  // The place of the step is checked apart from the item, because the list does not show it. 45
  // must stay inside a chapter, since the result of chooseChapter is used without a null test.
  EXPECT_EQ(scenario::chooseChapter(scenario::loc4(), 45)->steps.front().action, scenario::Action::GiveItem);
  EXPECT_TRUE(tb::itemsGiven(scenario::loc5()).empty());
}

// Three different outcomes are pinned here: the toys are hidden together with their zones, the
// coins stay visible, and the engines are hidden while a zone of theirs stays visible. For the
// toys and coins the first and last numbers stand for the row.
TEST_F(ScenarioLoc45, TheToysCoinsAndEnginesKeepTheVisibilityTheScenarioGivesThem) {
  // Each location loaded afresh, every object of its scene visible before its scenario.
  ASSERT_TRUE(tb::recreateLocation(4, 82, 0));
  // The toys are hidden with their zones, and no chapter shows them.
  for (const char* toy : {"04_03_toy_01", "04_03_az_toy_01", "04_03_toy_09", "04_03_az_toy_09"})
    EXPECT_FALSE(visible(toy)) << toy;
  // Must come after the toy checks, as it replaces location 4, to which the toys belong. Progress
  // 70 lies inside the single chapter of location 5, so the scenario has been applied before the
  // coins are looked at.
  ASSERT_TRUE(tb::recreateLocation(5, 70, 0));
  // The coins are neither hidden nor shown.
  for (const char* coin : {"05_03_az_coin_01", "05_03_coin_01", "05_03_az_coin_06", "05_03_coin_06"})
    EXPECT_TRUE(visible(coin)) << coin;
  // The engines are hidden as objects; the zones their pick task lists are not.
  for (const char* engine : {"05_04_engine_n_01", "05_05_engine_n_03", "05_06_engine_n_01"})
    EXPECT_FALSE(visible(engine)) << engine;
  // "engines" is the tenth entry of kLoc5Chapter1, so thread 9, and the pick for item 150 is its
  // one task, number 0.
  const __TASK* engines = gi().task(9, 0);
  ASSERT_TRUE(engines);
  EXPECT_EQ(engines->param, 150);
  // The task lists the zone 05_04_az_engine_01, not the object 05_04_engine_n_01 found hidden
  // above. Handling the two names as one would turn either this check or the visibility checks
  // around it wrong.
  EXPECT_EQ(engines->objects[0].object, tb::GameRunner::handle("05_04_az_engine_01"));
  EXPECT_TRUE(visible("05_04_az_engine_01"));
}

}  // namespace

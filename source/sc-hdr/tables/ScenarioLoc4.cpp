// The scenario of location 4 as rows: three chapters, tested in their order.
#include "sc-hdr/tables/Scenario.h"

namespace scenario {
namespace {

// Hidden on a new game, before the chapter is chosen (112 calls).
ObjectList newGameHidden() {
  // Kind::WithZone costs two calls a name, one for the object and one for its zone, so the 56
  // names make the 112. The names stand here without "az"; the pick tasks name the zones, so
  // "04_03_toy_01" here is "04_03_az_toy_01" in the toys thread. The show lists of chapters 2 and
  // 3 bring back 17 and 20 of these objects. The other 19, which are nine toys, nine bats and
  // "04_06_frame", are in neither list. A name added to a show list belongs here as well, or its
  // show has nothing to undo.
  return {
      {Kind::WithZone,
       {"04_03_toy_01",   "04_03_toy_02",  "04_03_toy_03",    "04_03_toy_04",    "04_03_toy_05",  "04_03_toy_06",
        "04_03_toy_07",   "04_03_toy_08",  "04_03_toy_09",    "04_04_cond_01",   "04_04_cond_02", "04_04_cond_03",
        "04_04_chip_01",  "04_04_cb_01",   "04_04_cb_02",     "04_04_cb_03",     "04_04_bat_01",  "04_04_bat_02",
        "04_04_bat_03",   "04_04_bat_04",  "04_04_scenario",  "04_05_chip_02",   "04_05_chip_03", "04_05_cond_04",
        "04_05_cond_05",  "04_05_cond_06", "04_05_helmet",    "04_05_rug",       "04_05_bat_05",  "04_05_cb_04",
        "04_05_lamp_01",  "04_06_chip_04", "04_06_chip_05",   "04_06_cond_07",   "04_06_cond_08", "04_06_frame",
        "04_06_scenario", "04_06_lamp_02", "04_06_ladder_01", "04_06_cb_05",     "04_06_cb_06",   "04_06_cb_07",
        "04_06_bat_06",   "04_06_bat_07",  "04_06_bat_08",    "04_06_bat_09",    "04_07_lamp_03", "04_07_lamp_04",
        "04_07_lamp_05",  "04_07_lamp_06", "04_07_ladder_02", "04_07_ladder_03", "04_07_cb_08",   "04_07_cb_09",
        "04_07_cb_10",    "04_07_film1"}},
  };
}

// Chapter 1, "game_progress" 40 or 41: 1 thread.
std::vector<ThreadRow> chapter1Threads() {
  // The numbers at the row ends count the steps from 0, so a step put in the middle moves those
  // after it. The last step loads room 31, the ride room. Its scene in SceneSteps.cpp leaves for
  // location 1 when the story is at 41 and sets it to 42, which is past this chapter's range. That
  // is also why no showInter(1) follows step 5: the ride hides the interface itself on entry.
  return {
      // thread 0
      {"main",
       false,
       {
           saveGame(),                          // 0
           notify("04_01_az_watchman", 151),    // 1
           showInter(0),                        // 2
           loadRoom(83005),                     // 3
           dialog(4001),                        // 4
           showInter(0),                        // 5
           cutScene("04_01_az_watchman", 152),  // 6
           dialog(4002),                        // 7
           loadRoom(31),                        // 8
       }},
  };
}

// Chapter 2, "game_progress" 45 to 52: 5 threads; threads 1 and 2 are both "chips".
std::vector<ThreadRow> chapter2Threads() {
  // The main thread and the pick threads meet in the item numbers. Main shows tasks 142 and 143 at
  // steps 13 and 14, threads 1 and 2 list the 8 and 5 zones where these are picked, and main takes
  // both items away at steps 17 and 18. Item 144 goes the same way with thread 3: shown at 28,
  // removed at 30. Item 141 has no pick task, since the chapter gives it before the threads are
  // added. The number beside a zone is its room and repeats the middle part of the name:
  // "04_05_az_cond_04" goes with 5.
  return {
      // thread 0
      {"main",
       false,
       {
           saveGame(),                         // 0
           notify("04_01_az_watchman", 153),   // 1
           removeInv(141),                     // 2
           showInter(0),                       // 3
           loadRoom(83003),                    // 4
           dialog(4003),                       // 5
           cutScene("04_01_az_to02", 151),     // 6
           showInter(1),                       // 7
           notify("04_02_az_rival", 151),      // 8
           showInter(0),                       // 9
           loadRoom(82901),                    // 10
           dialog(4004),                       // 11
           showInter(1),                       // 12
           showTask(142),                      // 13
           showTask(143),                      // 14
           notify("01_items", 142),            // 15
           notify("04_02_az_generator", 151),  // 16
           removeInv(142),                     // 17
           removeInv(143),                     // 18
           loadRoom(9),                        // 19
           notify("04_09_base", 151),          // 20
           loadRoom(2),                        // 21
           saveGame(),                         // 22
           notify("04_02_az_rival", 152),      // 23
           showInter(0),                       // 24
           loadRoom(82904),                    // 25
           dialog(4007),                       // 26
           showInter(1),                       // 27
           showTask(144),                      // 28
           notify("04_02_az_rival", 153),      // 29
           removeInv(144),                     // 30
           showInter(0),                       // 31
           loadRoom(82903),                    // 32
           dialog(4008),                       // 33
           cutScene("04_02_az_rival", 154),    // 34
           loadRoom(10),                       // 35
           notify("04_10_base", 151),          // 36
           loadRoom(2),                        // 37
           dialog(4009),                       // 38
           showInter(1),                       // 39
           notify("04_02_az_rival", 155),      // 40
           showInter(0),                       // 41
           loadRoom(82902),                    // 42
           dialog(4010),                       // 43
           showInter(1),                       // 44
       }},
      // thread 1
      {"chips",
       false,
       {pick(142, {{"04_04_az_cond_01", 4},
                   {"04_04_az_cond_02", 4},
                   {"04_04_az_cond_03", 4},
                   {"04_05_az_cond_04", 5},
                   {"04_05_az_cond_05", 5},
                   {"04_05_az_cond_06", 5},
                   {"04_06_az_cond_07", 6},
                   {"04_06_az_cond_08", 6}})}},
      // thread 2
      {"chips",
       false,
       {pick(143, {{"04_04_az_chip_01", 4},
                   {"04_05_az_chip_02", 5},
                   {"04_05_az_chip_03", 5},
                   {"04_06_az_chip_04", 6},
                   {"04_06_az_chip_05", 6}})}},
      // thread 3
      {"bats",
       false,
       {pick(144, {{"04_04_az_bat_01", 4},
                   {"04_04_az_bat_02", 4},
                   {"04_04_az_bat_03", 4},
                   {"04_04_az_bat_04", 4},
                   {"04_05_az_bat_05", 5},
                   {"04_06_az_bat_06", 6},
                   {"04_06_az_bat_07", 6},
                   {"04_06_az_bat_08", 6},
                   {"04_06_az_bat_09", 6}})}},
      // thread 4
      {"perscomments", true, {notify("04_perscomments", 1), dialogCustom()}},
  };
}

// Shown by chapter 2 on a new game (17 calls).
ObjectList chapter2Shown() {
  // Kind::ObjectOnly makes one call a name, so the 17 names are the 17 calls, and the zones that
  // the new game hid along with these objects are not shown by this list. It holds five chips,
  // eight conds and four objects that no pick task names: the two "scenario" objects, the helmet
  // and the rug. The bats of task 144 are hidden on a new game too, but they are not part of this
  // list.
  return {
      {Kind::ObjectOnly,
       {"04_04_chip_01", "04_05_chip_02", "04_05_chip_03", "04_06_chip_04", "04_06_chip_05", "04_04_cond_01",
        "04_04_cond_02", "04_04_cond_03", "04_05_cond_04", "04_05_cond_05", "04_05_cond_06", "04_06_cond_07",
        "04_06_cond_08", "04_04_scenario", "04_06_scenario", "04_05_helmet", "04_05_rug"}},
  };
}

// Chapter 3, "game_progress" 82 or more: 7 threads.
std::vector<ThreadRow> chapter3Threads() {
  // Main repeats one round for 161, 165 and 163: talk in room 82701, show the task, notify the
  // director's zone, remove the item, load the room for the next talk. After each load the zone
  // gets 98, and once the interface is back it gets 99. The fourth visit has 98 without 99,
  // because the thread moves on to room 82806 and dialogs 4028 to 4041. Item 162 crosses threads:
  // thread 5 shows its task, thread 2 picks it, and main removes it at step 11, before the lamps
  // step that ends with the removal of 161.
  return {
      // thread 0
      {"main",
       false,
       {
           saveGame(),                        // 0
           notify("04_02_az_director", 151),  // 1
           showInter(0),                      // 2
           loadRoom(82701),                   // 3
           notify("04_02_az_director", 98),   // 4
           dialog(4024),                      // 5
           showInter(1),                      // 6
           notify("04_02_az_director", 99),   // 7
           showTask(161),                     // 8
           notify("01_items", 161),           // 9
           notify("04_03_az_to08", 151),      // 10
           removeInv(162),                    // 11
           notify("04_08_az_lamps", 151),     // 12
           removeInv(161),                    // 13
           notify("04_02_az_director", 152),  // 14
           showInter(0),                      // 15
           loadRoom(82701),                   // 16
           notify("04_02_az_director", 98),   // 17
           dialog(4026),                      // 18
           showInter(1),                      // 19
           notify("04_02_az_director", 99),   // 20
           showTask(165),                     // 21
           notify("01_items", 165),           // 22
           notify("04_02_az_director", 153),  // 23
           removeInv(165),                    // 24
           showInter(0),                      // 25
           loadRoom(82701),                   // 26
           notify("04_02_az_director", 98),   // 27
           dialog(4042),                      // 28
           showInter(1),                      // 29
           notify("04_02_az_director", 99),   // 30
           showTask(163),                     // 31
           notify("01_items", 163),           // 32
           notify("04_02_az_director", 154),  // 33
           removeInv(163),                    // 34
           showInter(0),                      // 35
           loadRoom(82701),                   // 36
           notify("04_02_az_director", 98),   // 37
           notify("04_02_az_director", 161),  // 38
           loadRoom(82806),                   // 39
           notify("04_02_az_director", 163),  // 40
           dialog(4028),                      // 41
           dialog(4029),                      // 42
           dialog(4030),                      // 43
           notify("04_02_az_director", 164),  // 44
           dialog(4031),                      // 45
           dialog(4032),                      // 46
           notify("04_02_az_director", 166),  // 47
           dialog(4033),                      // 48
           dialog(4034),                      // 49
           dialog(4035),                      // 50
           dialog(4036),                      // 51
           dialog(4037),                      // 52
           dialog(4038),                      // 53
           dialog(4039),                      // 54
           dialog(4040),                      // 55
           dialog(4041),                      // 56
           notify("04_25_base", 151),         // 57
       }},
      // thread 1
      {"bulbs",
       false,
       {pick(161, {{"04_05_az_lamp_01", 5},
                   {"04_06_az_lamp_02", 6},
                   {"04_07_az_lamp_03", 7},
                   {"04_07_az_lamp_04", 7},
                   {"04_07_az_lamp_05", 7},
                   {"04_07_az_lamp_06", 7}})}},
      // thread 2
      {"ladder", false, {pick(162, {{"04_06_az_ladder_01", 6}, {"04_07_az_ladder_02", 7}, {"04_07_az_ladder_03", 7}})}},
      // thread 3
      {"toys",
       false,
       {pick(165, {{"04_03_az_toy_01", 3},
                   {"04_03_az_toy_02", 3},
                   {"04_03_az_toy_03", 3},
                   {"04_03_az_toy_04", 3},
                   {"04_03_az_toy_05", 3},
                   {"04_03_az_toy_06", 3},
                   {"04_03_az_toy_07", 3},
                   {"04_03_az_toy_08", 3},
                   {"04_03_az_toy_09", 3}})}},
      // thread 4
      {"cb",
       false,
       {pick(163, {{"04_04_az_cb_01", 4},
                   {"04_04_az_cb_02", 4},
                   {"04_04_az_cb_03", 4},
                   {"04_05_az_cb_04", 5},
                   {"04_06_az_cb_05", 6},
                   {"04_06_az_cb_06", 6},
                   {"04_06_az_cb_07", 6},
                   {"04_07_az_cb_08", 7},
                   {"04_07_az_cb_09", 7},
                   {"04_07_az_cb_10", 7}})}},
      // thread 5
      {"showladder", false, {notify("04_showladder", 1), showTask(162), notify("01_items", 162)}},
      // thread 6
      {"perscomments", true, {notify("04_perscomments", 1), dialogCustom()}},
  };
}

// Shown by chapter 3 on a new game (20 calls).
ObjectList chapter3Shown() {
  // Six lamps, three ladders, ten "cb" objects and "04_07_film1" make the 20 calls, one each, with
  // the zones left out as in chapter 2. The chips and conds are not repeated here, so a new game
  // that starts at 82 does not get them back from this list. The toys of task 165 are not in it
  // either.
  return {
      {Kind::ObjectOnly, {"04_05_lamp_01", "04_06_lamp_02",   "04_07_lamp_03",   "04_07_lamp_04",   "04_07_lamp_05",
                          "04_07_lamp_06", "04_06_ladder_01", "04_07_ladder_02", "04_07_ladder_03", "04_04_cb_01",
                          "04_04_cb_02",   "04_04_cb_03",     "04_05_cb_04",     "04_06_cb_05",     "04_06_cb_06",
                          "04_06_cb_07",   "04_07_cb_08",     "04_07_cb_09",     "04_07_cb_10",     "04_07_film1"}},
  };
}

}  // namespace

// Both ends of a range belong to it, so 41 and 52 still match, while 42 to 44 and 53 to 81 match
// no chapter here. The rides in SceneSteps.cpp move the story across these borders. The one from
// location 2 sets 40 or 82 on its way here, the first values of chapters 1 and 3. The one from
// room 31 turns 41 into 42 and 52 into 60, and 60 is where the chapter of location 5 begins. A
// changed border has to be changed in the rides as well.
const Scenario& loc4() {
  // The rows are built once, on the first call, and kept until the program ends. The hide list
  // acts before a chapter is chosen, so the show list of the chapter undoes part of it; the other
  // way round, the hiding would win. In chapter 2 item 141 is given ahead of the threads, because
  // step 2 of its main thread takes that item away again.
  static const Scenario s{nullptr,
                          {hide(newGameHidden())},
                          {{40, 41, {addThreads(chapter1Threads())}},
                           {45, 52, {giveItem(141), addThreads(chapter2Threads()), show(chapter2Shown())}},
                           {82, kAboveAll, {addThreads(chapter3Threads()), show(chapter3Shown())}}}};
  // Every call hands out the same static object, so the reference stays valid for callers that
  // keep it, and being const it can't be changed through it.
  return s;
}

}  // namespace scenario

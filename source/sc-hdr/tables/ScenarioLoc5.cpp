// The scenario of location 5 as rows: one chapter for "game_progress" 60 to 76, two story lines that
// run side by side.
#include "sc-hdr/tables/Scenario.h"

namespace scenario {
namespace {

// Hidden on a new game (103 calls). The coins of room 3 are neither hidden nor shown; the
// engines are hidden as objects, while their pick task lists the zones.
ObjectList newGameHidden() {
  // The 48 names with zones cost two calls each, the five engines and the two card zones one each:
  // 96 + 5 + 2 = 103. The two show lists bring back exactly those 48 objects, 22 and 26. The
  // engines are in neither. They appear when main notifies "05_31_base" with 151 at step 45, as
  // that scene in SceneSteps.cpp shows the five "_n_" engines and hides their "_a_" twins. The
  // last row already holds zone names, with "az", spelled as in the cards task; the other six card
  // zones of that task are not hidden here.
  return {
      {Kind::WithZone,
       {"05_02_psybook_01", "05_02_psybook_02", "05_02_psybook_03", "05_02_psybook_04", "05_03_psybook_05",
        "05_03_psybook_06", "05_02_book1",      "05_02_book2",      "05_03_envelope",   "05_02_key",
        "05_05_tea_01",     "05_05_tea_02",     "05_05_tea_03",     "05_06_tea_04",     "05_06_tea_05",
        "05_06_tea_06",     "05_06_tea_07",     "05_06_tea_08",     "05_07_tea_09",     "05_07_tea_10",
        "05_05_box",        "05_06_teabox",     "05_08_grating",    "05_09_fan_01",     "05_09_fan_02",
        "05_11_fan_03",     "05_10_fan_04",     "05_10_fan_05",     "05_10_fan_06",     "05_11_scrdr",
        "05_09_screw_01",   "05_09_screw_02",   "05_11_screw_03",   "05_11_screw_04",   "05_11_paper",
        "05_09_disk_01",    "05_09_disk_02",    "05_09_disk_03",    "05_11_disk_04",    "05_10_disk_05",
        "05_10_disk_06",    "05_10_disk_07",    "05_09_reciepe",    "05_09_cup",        "05_10_frame",
        "05_10_coffee",     "05_09_coffe",      "05_09_sugar"}},
      {Kind::ObjectOnly,
       {"05_04_engine_n_01", "05_05_engine_n_01", "05_05_engine_n_02", "05_05_engine_n_03", "05_06_engine_n_01"}},
      {Kind::ZoneOnly, {"05_05_az_card_03", "05_06_az_card_06"}},
  };
}

// The story line of "main": threads 0 to 11.
std::vector<ThreadRow> mainLineThreads() {
  // Main depends on its side threads for some items. It removes 147 at step 14, but thread 5 shows
  // that task and thread 3 picks the coins. The key, 145, never passes through main: thread 4
  // shows it, thread 1 picks it and thread 6 removes it. Tasks 146, 148, 149 and 150 are shown and
  // removed by main itself, for instance 149 at steps 37 and 40 around the ten tea zones of thread
  // 8. Steps 4 and 20 ring the intercom, whose scene reports back after eight ticks of 500 ms, so
  // four seconds later.
  return {
      // thread 0
      {"main",
       false,
       {
           saveGame(),                          // 0
           notify("05_01_az_to04", 151),        // 1
           showInter(0),                        // 2
           loadRoom(81502),                     // 3
           notify("05_15_domofon", 151),        // 4
           dialog(5001),                        // 5
           cutScene("05_01_az_to04", 152),      // 6
           dialog(5002),                        // 7
           showInter(1),                        // 8
           notify("05_02_az_adv", 151),         // 9
           dialog(5026),                        // 10
           showTask(146),                       // 11
           notify("01_items", 146),             // 12
           notify("05_02_az_prilavok", 151),    // 13
           removeInv(147),                      // 14
           cutScene("05_02_az_prilavok", 152),  // 15
           notify("05_01_az_to04", 153),        // 16
           removeInv(146),                      // 17
           showInter(0),                        // 18
           loadRoom(81502),                     // 19
           notify("05_15_domofon", 151),        // 20
           dialog(5004),                        // 21
           cutScene("05_01_az_to04", 154),      // 22
           showInter(0),                        // 23
           loadRoom(4),                         // 24
           dialog(5007),                        // 25
           showTask(148),                       // 26
           showInter(1),                        // 27
           saveGame(),                          // 28
           notify("05_04_az_psych", 151),       // 29
           removeInv(148),                      // 30
           loadRoom(12),                        // 31
           notify("05_12_base", 151),           // 32
           showInter(0),                        // 33
           loadRoom(81604),                     // 34
           dialog(5009),                        // 35
           showInter(1),                        // 36
           showTask(149),                       // 37
           notify("01_items", 149),             // 38
           notify("05_04_az_psych", 152),       // 39
           removeInv(149),                      // 40
           showInter(0),                        // 41
           loadRoom(81604),                     // 42
           dialog(5010),                        // 43
           loadRoom(31),                        // 44
           notify("05_31_base", 151),           // 45
           loadRoom(4),                         // 46
           dialog(5011),                        // 47
           showInter(1),                        // 48
           showTask(150),                       // 49
           notify("05_04_az_psych", 153),       // 50
           removeInv(150),                      // 51
           showInter(0),                        // 52
           loadRoom(81603),                     // 53
           dialog(5012),                        // 54
           showInter(1),                        // 55
           saveGame(),                          // 56
           notify("05_04_az_table", 151),       // 57
           loadRoom(13),                        // 58
           notify("05_13_base", 151),           // 59
           loadRoom(4),                         // 60
           notify("05_13_base", 152),           // 61
           notify("05_04_az_psych", 154),       // 62
           removeInv(164),                      // 63
           showInter(0),                        // 64
           loadRoom(81604),                     // 65
           dialog(5013),                        // 66
           showInter(1),                        // 67
       }},
      // thread 1
      {"key", false, {pick(145, {{"05_02_az_key", 2}})}},
      // thread 2
      {"psybooks",
       false,
       {pick(146, {{"05_02_az_psybook_01", 2},
                   {"05_02_az_psybook_02", 2},
                   {"05_02_az_psybook_03", 2},
                   {"05_02_az_psybook_04", 2},
                   {"05_03_az_psybook_05", 3},
                   {"05_03_az_psybook_06", 3}})}},
      // thread 3
      {"coins",
       false,
       {pick(147, {{"05_03_az_coin_01", 3},
                   {"05_03_az_coin_02", 3},
                   {"05_03_az_coin_03", 3},
                   {"05_03_az_coin_04", 3},
                   {"05_03_az_coin_05", 3},
                   {"05_03_az_coin_06", 3}})}},
      // thread 4
      {"showkey", false, {notify("05_showkey", 1), showTask(145), notify("01_items", 145)}},
      // thread 5
      {"showcoins", false, {notify("05_showcoins", 1), showTask(147)}},
      // thread 6
      {"mailbox", false, {notify("05_01_az_to03", 151), removeInv(145)}},
      // thread 7
      {"cards",
       false,
       {pick(148, {{"05_05_az_card_01", 5},
                   {"05_05_az_card_02", 5},
                   {"05_05_az_card_03", 5},
                   {"05_05_az_card_04", 5},
                   {"05_06_az_card_05", 6},
                   {"05_06_az_card_06", 6},
                   {"05_07_az_card_07", 7},
                   {"05_07_az_card_08", 7}})}},
      // thread 8
      {"tea",
       false,
       {pick(149, {{"05_05_az_tea_01", 5},
                   {"05_05_az_tea_02", 5},
                   {"05_05_az_tea_03", 5},
                   {"05_06_az_tea_04", 6},
                   {"05_06_az_tea_05", 6},
                   {"05_06_az_tea_06", 6},
                   {"05_06_az_tea_07", 6},
                   {"05_06_az_tea_08", 6},
                   {"05_07_az_tea_09", 7},
                   {"05_07_az_tea_10", 7}})}},
      // thread 9
      {"engines",
       false,
       {pick(150, {{"05_04_az_engine_01", 4},
                   {"05_05_az_engine_01", 5},
                   {"05_05_az_engine_02", 5},
                   {"05_05_az_engine_03", 5},
                   {"05_06_az_engine_01", 6}})}},
      // thread 10
      {"tabletki", false, {pick(164, {{"05_04_tabletki", 4}})}},
      // thread 11
      {"perscomments", true, {notify("05_perscomments", 1), dialogCustom()}},
  };
}

// Shown after thread 11 on a new game (22 calls).
ObjectList mainLineShown() {
  // One call a name, objects without zones: six psybooks, ten teas, the key and five objects that
  // no pick task lists, namely the two books, the envelope, the box and the teabox, 22 together.
  // The engines are left out on purpose of the story's order: their scene shows them at step 45 of
  // main, ahead of task 150 at step 49. The coins need no entry, since the new game does not hide
  // them.
  return {
      {Kind::ObjectOnly,
       {"05_02_psybook_01", "05_02_psybook_02", "05_02_psybook_03", "05_02_psybook_04", "05_03_psybook_05",
        "05_03_psybook_06", "05_02_book1",      "05_02_book2",      "05_03_envelope",   "05_02_key",
        "05_05_tea_01",     "05_05_tea_02",     "05_05_tea_03",     "05_06_tea_04",     "05_06_tea_05",
        "05_06_tea_06",     "05_06_tea_07",     "05_06_tea_08",     "05_07_tea_09",     "05_07_tea_10",
        "05_05_box",        "05_06_teabox"}},
  };
}

// The story line of "main_mom": threads 12 to 20 (the numbers run on).
std::vector<ThreadRow> momLineThreads() {
  // The first number is 12 because mainLineThreads adds twelve threads before these; one more
  // thread there shifts all nine here. At the grating, steps 11 to 17, the numbers 151 to 153
  // stand for two things: in notify they are cues to the zone, in removeInv they are items. Item
  // 154, the screws, has no cue of its own and goes together with 153. Tasks shown as a group get
  // a single notify to "01_items" with the first number, 151 or 156. The closing loadRoom(20)
  // starts the ride that sets the story to 80 and leads to location 2.
  return {
      // thread 12
      {"main_mom",
       false,
       {
           notify("05_08_az_mom", 151),      // 0
           showInter(0),                     // 1
           loadRoom(81702),                  // 2
           dialog(5014),                     // 3
           showInter(1),                     // 4
           notify("01_items", 151),          // 5
           showTask(151),                    // 6
           showTask(152),                    // 7
           showTask(153),                    // 8
           showTask(154),                    // 9
           saveGame(),                       // 10
           notify("05_10_az_grating", 151),  // 11
           removeInv(151),                   // 12
           notify("05_10_az_grating", 152),  // 13
           removeInv(152),                   // 14
           notify("05_10_az_grating", 153),  // 15
           removeInv(153),                   // 16
           removeInv(154),                   // 17
           notify("05_08_az_mom", 152),      // 18
           showInter(0),                     // 19
           loadRoom(81704),                  // 20
           dialog(5016),                     // 21
           showInter(1),                     // 22
           showTask(155),                    // 23
           notify("01_items", 155),          // 24
           notify("05_08_az_comp", 151),     // 25
           removeInv(155),                   // 26
           loadRoom(14),                     // 27
           notify("05_14_base", 151),        // 28
           showInter(0),                     // 29
           loadRoom(81704),                  // 30
           dialog(5017),                     // 31
           showInter(1),                     // 32
           notify("01_items", 156),          // 33
           showTask(156),                    // 34
           showTask(157),                    // 35
           showTask(158),                    // 36
           saveGame(),                       // 37
           notify("05_08_az_mom", 153),      // 38
           removeInv(156),                   // 39
           removeInv(157),                   // 40
           removeInv(158),                   // 41
           showInter(0),                     // 42
           loadRoom(81704),                  // 43
           dialog(5018),                     // 44
           loadRoom(20),                     // 45
       }},
      // thread 13
      {"fans",
       false,
       {pick(151, {{"05_09_az_fan_01", 9},
                   {"05_09_az_fan_02", 9},
                   {"05_11_az_fan_03", 11},
                   {"05_10_az_fan_04", 10},
                   {"05_10_az_fan_05", 10},
                   {"05_10_az_fan_06", 10}})}},
      // thread 14
      {"grating", false, {pick(152, {{"05_08_az_grating", 8}})}},
      // thread 15
      {"screwdriver", false, {pick(153, {{"05_11_az_scrdr", 11}})}},
      // thread 16
      {"screws",
       false,
       {pick(154, {{"05_09_az_screw_01", 9},
                   {"05_09_az_screw_02", 9},
                   {"05_11_az_screw_03", 11},
                   {"05_11_az_screw_04", 11}})}},
      // thread 17
      {"disks",
       false,
       {pick(155, {{"05_09_az_disk_01", 9},
                   {"05_09_az_disk_02", 9},
                   {"05_09_az_disk_03", 9},
                   {"05_11_az_disk_04", 11},
                   {"05_10_az_disk_05", 10},
                   {"05_10_az_disk_06", 10},
                   {"05_10_az_disk_07", 10}})}},
      // thread 18
      {"kovevarka", false, {pick(156, {{"05_10_az_coffee", 10}})}},
      // thread 19
      {"kofe", false, {pick(157, {{"05_09_az_coffe", 9}})}},
      // thread 20
      {"sugar", false, {pick(158, {{"05_09_az_sugar", 9}})}},
  };
}

// Shown after thread 20 on a new game (26 calls).
ObjectList momLineShown() {
  // Of the 26 objects, 22 belong to the pick tasks of threads 13 to 20; the paper,
  // "05_09_reciepe", the cup and the frame belong to none. "05_10_coffee" and "05_09_coffe" are
  // two objects, in rooms 10 and 9, picked for 156 and 157, so the spelling must stay as it is in
  // each list. Together with the 22 names of the main line this covers every WithZone name of the
  // new game's hide list; a name dropped here would stay hidden at the start.
  return {
      {Kind::ObjectOnly,
       {"05_08_grating", "05_09_fan_01",  "05_09_fan_02",   "05_11_fan_03",   "05_10_fan_04",   "05_10_fan_05",
        "05_10_fan_06",  "05_11_scrdr",   "05_09_screw_01", "05_09_screw_02", "05_11_screw_03", "05_11_screw_04",
        "05_11_paper",   "05_09_disk_01", "05_09_disk_02",  "05_09_disk_03",  "05_11_disk_04",  "05_10_disk_05",
        "05_10_disk_06", "05_10_disk_07", "05_09_reciepe",  "05_09_cup",      "05_10_frame",    "05_10_coffee",
        "05_09_coffe",   "05_09_sugar"}},
  };
}

}  // namespace

// A single range serves both story lines, so they start together at the same story step and
// neither waits for the other in these rows. The ride from location 4 sets the story to 60, the
// lower end, and the ride out of room 20 sets it to 80, past the upper end of 76. From 77 on no
// chapter of this location matches.
const Scenario& loc5() {
  // The order of the four actions matters. The threads are numbered as they are added, so with the
  // two addThreads swapped "main_mom" would become thread 0 and "main" thread 9. Each show list
  // follows the threads of its own line, and both come after the hide list, whose 48 objects with
  // zones they show again. The whole table is built on the first call and reused after that.
  static const Scenario s{
      nullptr,
      {hide(newGameHidden())},
      {{60,
        76,
        {addThreads(mainLineThreads()), show(mainLineShown()), addThreads(momLineThreads()), show(momLineShown())}}}};
  // The same const object is returned on every call; it lives until the program ends, so callers
  // may hold the reference and have nothing to free.
  return s;
}

}  // namespace scenario

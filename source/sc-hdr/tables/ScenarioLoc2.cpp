// The scenario of location 2 as rows: two chapters; "02_01_rgear" is the object the hint never
// chooses, whatever the chapter.
#include "sc-hdr/tables/Scenario.h"

namespace scenario {
namespace {

// Hidden on a new game, before the chapter is chosen (110 calls).
ObjectList newGameHidden() {
  // Fifty-five names at two calls each make the 110: "02_02_gear_01" also hides its zone
  // "02_02_az_gear_01". The step must run before the chapter's show step, or it would hide again
  // what the chapter has just shown. chapter1Shown() and chapter2Shown() split these names without
  // overlap: 45 come back in chapter 1, and 10 in chapter 2 (the seven seals and "02_10_can",
  // "02_10_scroll" and "02_10_parcel"). A name added here but to neither of those lists is never
  // shown by this table.
  return {
      {Kind::WithZone, {"02_02_gear_01",   "02_02_gear_02",   "02_02_busina_01", "02_02_busina_02", "02_02_busina_03",
                        "02_02_busina_04", "02_02_leaf",      "02_03_gear_03",   "02_03_gear_04",   "02_03_busina_05",
                        "02_03_busina_06", "02_03_busina_07", "02_03_burr",      "02_04_gear_05",   "02_04_gear_06",
                        "02_04_busina_08", "02_04_busina_09", "02_04_busina_10", "02_04_cutter",    "02_04_leaf",
                        "02_07_flower_01", "02_07_flower_02", "02_07_flower_03", "02_07_helm",      "02_07_bottle_01",
                        "02_07_seal_01",   "02_07_seal_02",   "02_07_root_01",   "02_07_root_02",   "02_07_wing_01",
                        "02_07_wing_02",   "02_08_crownbar",  "02_08_bottle_02", "02_08_bottle_03", "02_08_wing_03",
                        "02_08_flower_04", "02_08_flower_05", "02_08_root_03",   "02_08_root_04",   "02_08_seal_03",
                        "02_08_seal_04",   "02_08_book",      "02_08_clip",      "02_10_bottle_04", "02_10_flower_06",
                        "02_10_root_05",   "02_10_root_06",   "02_10_seal_05",   "02_10_seal_06",   "02_10_seal_07",
                        "02_10_wing_04",   "02_10_wing_05",   "02_10_can",       "02_10_scroll",    "02_10_parcel"}},
  };
}

// Chapter 1, "game_progress" 25 to 31: 29 threads.
std::vector<ThreadRow> chapter1Threads() {
  // Items 119 to 131 each have one pick task and one removeInv in this chapter, often in different
  // threads: 119 is picked in thread 6 and removed by task 6 of "main", while 122 is picked in
  // thread 10 and removed in thread 11 after the pick of 123. An item's number must therefore
  // change in all its rows together, showTask and "01_items" included. Every showInter(0) has a
  // later showInter(1) in its own thread, so no thread ends with the panel hidden. Room values
  // above 100 carry a camera: 82602 is room 26, camera 2.
  return {
      // thread 0
      {"main",
       false,
       {
           saveGame(),                       // 0
           notify("02_01_az_crane", 151),    // 1
           dialog(2004),                     // 2
           showTask(119),                    // 3
           notify("01_items", 119),          // 4
           notify("02_01_az_crane", 152),    // 5
           removeInv(119),                   // 6
           notify("02_01_az_crane", 153),    // 7
           removeInv(123),                   // 8
           loadRoom(13),                     // 9
           notify("02_13_base", 151),        // 10
           loadRoom(1),                      // 11
           showInter(0),                     // 12
           notify("02_01_az_crane", 154),    // 13
           dialog(2030),                     // 14
           showInter(1),                     // 15
           saveGame(),                       // 16
           notify("02_01_az_to05", 151),     // 17
           showInter(0),                     // 18
           loadRoom(31),                     // 19
           cutScene("02_31_base", 151),      // 20
           loadRoom(1),                      // 21
           showInter(1),                     // 22
           notify("02_12_rectbk", 151),      // 23
           loadRoom(1),                      // 24
           cutScene("02_01_az_to05", 152),   // 25
           notify("02_09_az_door1", 151),    // 26
           showInter(0),                     // 27
           loadRoom(82602),                  // 28
           dialog(2009),                     // 29
           showInter(1),                     // 30
           saveGame(),                       // 31
           notify("02_06_az_kamin", 151),    // 32
           cutScene("02_06_az_kamin", 152),  // 33
           notify("02_06_az_dad", 151),      // 34
           removeInv(131),                   // 35
           showInter(0),                     // 36
           loadRoom(82703),                  // 37
           dialog(2014),                     // 38
           cutScene("02_30_base", 151),      // 39
           dialog(2015),                     // 40
           showInter(1),                     // 41
       }},
      // thread 1
      {"showingredients",
       false,
       {
           notify("02_showingredients", 151),  // 0
           showTask(126),                      // 1
           showTask(127),                      // 2
           showTask(128),                      // 3
           showTask(129),                      // 4
           notify("01_items", 126),            // 5
           notify("01_items", 127),            // 6
           notify("01_items", 128),            // 7
           notify("01_items", 129),            // 8
       }},
      // thread 2
      {"raven",
       false,
       {
           notify("02_01_az_raven", 151),  // 0
           showInter(0),                   // 1
           loadRoom(28),                   // 2
           notify("02_01_az_raven", 152),  // 3
           loadRoom(1),                    // 4
           dialog(2001),                   // 5
           showInter(1),                   // 6
           showTask(120),                  // 7
           notify("01_items", 120),        // 8
           notify("02_01_az_raven", 153),  // 9
           showInter(0),                   // 10
           loadRoom(82801),                // 11
           notify("02_01_az_raven", 154),  // 12
           loadRoom(82802),                // 13
           notify("02_01_az_raven", 155),  // 14
           loadRoom(1),                    // 15
           showInter(1),                   // 16
       }},
      // thread 3
      {"dev1_cmt",
       false,
       {
           notify("02_01_az_dev1", 161),  // 0
           showInter(0),                  // 1
           dialog(2021),                  // 2
           showInter(1),                  // 3
           notify("02_01_az_dev1", 162),  // 4
       }},
      // thread 4
      {"orlock",
       false,
       {
           notify("02_06_az_dad", 161),  // 0
           showInter(0),                 // 1
           loadRoom(82703),              // 2
           dialog(2011),                 // 3
           showInter(1),                 // 4
       }},
      // thread 5
      {"orlock_evil",
       true,
       {
           notify("02_dad_sevil", 151),    // 0
           showInter(0),                   // 1
           loadRoom(83001),                // 2
           cutScene("02_dad_sevil", 152),  // 3
           loadRoom(6),                    // 4
           notify("02_dad_sevil", 101),    // 5
           dialog(2012),                   // 6
           showInter(1),                   // 7
       }},
      // thread 6
      {"gears",
       false,
       {pick(119, {{"02_02_az_gear_01", 2},
                   {"02_02_az_gear_02", 2},
                   {"02_03_az_gear_03", 3},
                   {"02_03_az_gear_04", 3},
                   {"02_04_az_gear_05", 4},
                   {"02_04_az_gear_06", 4},
                   {"02_01_rgear", 1}})}},
      // thread 7
      {"businki",
       false,
       {pick(120, {{"02_02_az_busina_01", 2},
                   {"02_02_az_busina_02", 2},
                   {"02_02_az_busina_03", 2},
                   {"02_02_az_busina_04", 2},
                   {"02_03_az_busina_05", 3},
                   {"02_03_az_busina_06", 3},
                   {"02_03_az_busina_07", 3},
                   {"02_04_az_busina_08", 4},
                   {"02_04_az_busina_09", 4},
                   {"02_04_az_busina_10", 4}})}},
      // thread 8
      {"cutter", false, {pick(121, {{"02_04_az_cutter", 4}})}},
      // thread 9
      {"kust", false, {notify("02_01_az_to03", 151), removeInv(121)}},
      // thread 10
      {"can1", false, {pick(122, {{"02_01_can1", 1}})}},
      // thread 11
      {"can2", false, {pick(123, {{"02_01_can2", 1}}), removeInv(122)}},
      // thread 12
      {"leg", false, {pick(124, {{"02_01_leg2", 1}})}},
      // thread 13
      {"delbusi", false, {notify("02_01_delbusi", 1), removeInv(120)}},
      // thread 14
      {"delnoga", false, {notify("02_01_delnoga", 1), removeInv(124)}},
      // thread 15
      {"crownbar", false, {pick(125, {{"02_08_az_crownbar", 8}})}},
      // thread 16
      {"sunduk", false, {notify("02_09_az_to10", 151), removeInv(125)}},
      // thread 17
      {"wings",
       false,
       {pick(126, {{"02_07_az_wing_01", 7},
                   {"02_07_az_wing_02", 7},
                   {"02_08_az_wing_03", 8},
                   {"02_10_az_wing_04", 10},
                   {"02_10_az_wing_05", 10}})}},
      // thread 18
      {"roots",
       false,
       {pick(127, {{"02_07_az_root_01", 7},
                   {"02_07_az_root_02", 7},
                   {"02_08_az_root_03", 8},
                   {"02_08_az_root_04", 8},
                   {"02_10_az_root_05", 10},
                   {"02_10_az_root_06", 10}})}},
      // thread 19
      {"bottles",
       false,
       {pick(128, {{"02_07_az_bottle_01", 7},
                   {"02_08_az_bottle_02", 8},
                   {"02_08_az_bottle_03", 8},
                   {"02_10_az_bottle_04", 10}})}},
      // thread 20
      {"flowers",
       false,
       {pick(129, {{"02_07_az_flower_01", 7},
                   {"02_07_az_flower_02", 7},
                   {"02_07_az_flower_03", 7},
                   {"02_08_az_flower_04", 8},
                   {"02_08_az_flower_05", 8},
                   {"02_10_az_flower_06", 10}})}},
      // thread 21
      {"helm", false, {pick(130, {{"02_07_az_helm", 7}})}},
      // thread 22
      {"zelje", false, {pick(131, {{"02_06_zelje", 1}})}},
      // thread 23
      {"delwing", false, {notify("02_06_delwing", 1), removeInv(126)}},
      // thread 24
      {"delroot", false, {notify("02_06_delroot", 1), removeInv(127)}},
      // thread 25
      {"delbottle", false, {notify("02_06_delbottle", 1), removeInv(128)}},
      // thread 26
      {"delflower", false, {notify("02_06_delflower", 1), removeInv(129)}},
      // thread 27
      {"delhelm", false, {notify("02_06_delhelm", 1), removeInv(130)}},
      // thread 28
      {"perscomments", true, {notify("02_perscomments", 1), dialogCustom()}},
  };
}

// Shown by chapter 1 on a new game (48 calls).
ObjectList chapter1Shown() {
  // Three names with zones and 42 objects alone give 3 * 2 + 42 = 48 calls. For the 42, the zones
  // that newGameHidden() switched off stay off: "02_02_gear_01" becomes visible, but
  // "02_02_az_gear_01" is not touched by this step. "02_04_cutter", "02_07_helm" and
  // "02_08_crownbar" get their zones back at once; each is the single object of its pick task
  // (items 121, 130 and 125). The step is for a new game only, since on a restored one it would
  // make objects visible that had already been picked up.
  return {
      {Kind::WithZone, {"02_04_cutter", "02_07_helm", "02_08_crownbar"}},
      {Kind::ObjectOnly, {"02_02_gear_01",   "02_02_gear_02",   "02_02_busina_01", "02_02_busina_02", "02_02_busina_03",
                          "02_02_busina_04", "02_02_leaf",      "02_03_gear_03",   "02_03_gear_04",   "02_03_busina_05",
                          "02_03_busina_06", "02_03_busina_07", "02_03_burr",      "02_04_gear_05",   "02_04_gear_06",
                          "02_04_busina_08", "02_04_busina_09", "02_04_busina_10", "02_04_leaf",      "02_07_flower_01",
                          "02_07_flower_02", "02_07_flower_03", "02_07_bottle_01", "02_07_root_01",   "02_07_root_02",
                          "02_07_wing_01",   "02_07_wing_02",   "02_08_bottle_02", "02_08_bottle_03", "02_08_wing_03",
                          "02_08_flower_04", "02_08_flower_05", "02_08_root_03",   "02_08_root_04",   "02_08_book",
                          "02_08_clip",      "02_10_bottle_04", "02_10_flower_06", "02_10_root_05",   "02_10_root_06",
                          "02_10_wing_04",   "02_10_wing_05"}},
  };
}

// Chapter 2, "game_progress" 80 to 82: 3 threads.
std::vector<ThreadRow> chapter2Threads() {
  // Item 159 is not picked here: the giveItem step ahead of the threads supplies it, and task 5 of
  // "main" removes it. Item 160 is announced by task 1, collected by the seven seals of thread 1
  // and removed by task 14. The panel hidden by task 4 returns at task 12, but the showInter(0) of
  // task 19 has no partner, so the thread ends in room 29 with the panel hidden. Thread numbers
  // start again at 0 in this chapter: "perscomments" is thread 2 here and thread 28 in chapter 1,
  // with the same two tasks.
  return {
      // thread 0
      {"main",
       false,
       {
           notify("02_09_az_door1", 149),  // 0
           showTask(160),                  // 1
           saveGame(),                     // 2
           notify("02_06_az_dad", 152),    // 3
           showInter(0),                   // 4
           removeInv(159),                 // 5
           loadRoom(83001),                // 6
           cutScene("02_30_base", 152),    // 7
           loadRoom(80601),                // 8
           notify("02_30_base", 101),      // 9
           cutScene("02_06_az_dad", 153),  // 10
           dialog(2027),                   // 11
           showInter(1),                   // 12
           notify("02_09_az_door1", 152),  // 13
           removeInv(160),                 // 14
           loadRoom(14),                   // 15
           notify("02_14_base", 151),      // 16
           loadRoom(9),                    // 17
           notify("02_09_az_door1", 153),  // 18
           showInter(0),                   // 19
           loadRoom(82603),                // 20
           dialog(2019),                   // 21
           loadRoom(29),                   // 22
       }},
      // thread 1
      {"seals",
       false,
       {pick(160, {{"02_07_az_seal_01", 7},
                   {"02_07_az_seal_02", 7},
                   {"02_08_az_seal_03", 8},
                   {"02_08_az_seal_04", 8},
                   {"02_10_az_seal_05", 10},
                   {"02_10_az_seal_06", 10},
                   {"02_10_az_seal_07", 10}})}},
      // thread 2
      {"perscomments", true, {notify("02_perscomments", 1), dialogCustom()}},
  };
}

// Hidden by chapter 2 after its threads, also when a saved game is restored (13 calls).
ObjectList chapter2Hidden() {
  // The calls are 3 * 2 for the names with zones, 1 for the object alone and 6 for the zones
  // alone. None of these names is in newGameHidden(), so this is the one step of the table that
  // hides them, and it has to run on a restored game as well. Several belong to chapter 1, whose
  // threads use the raven, crane, "dev1" and "to03" zones; no thread of chapter 2 names any of the
  // thirteen. "02_01_can" of room 1 is a different object from "02_10_can", which chapter2Shown()
  // shows.
  return {
      {Kind::WithZone, {"02_01_raven", "02_01_leg", "02_01_can"}},
      {Kind::ObjectOnly, {"02_01_rgear"}},
      {Kind::ZoneOnly,
       {"02_01_az_barrel", "02_01_az_to02", "02_01_az_to03", "02_01_az_to04", "02_01_az_dev1", "02_01_az_crane"}},
  };
}

// Shown by chapter 2 on a new game (17 calls).
ObjectList chapter2Shown() {
  // Seven names with zones and three objects alone give 7 * 2 + 3 = 17 calls, and they bring back
  // the ten names that chapter 1 leaves hidden. All seven seals are objects of the pick task for
  // item 160, but only seals 01 to 04 get their zones here. For seals 05 to 07 the objects appear
  // while "02_10_az_seal_05" to "02_10_az_seal_07" stay as newGameHidden() left them. No name is
  // shared with chapter2Hidden(), so neither step undoes the other.
  return {
      {Kind::WithZone,
       {"02_07_seal_01", "02_07_seal_02", "02_08_seal_03", "02_08_seal_04", "02_10_can", "02_10_scroll",
        "02_10_parcel"}},
      {Kind::ObjectOnly, {"02_10_seal_05", "02_10_seal_06", "02_10_seal_07"}},
  };
}

}  // namespace

// The hint object named here also takes part in both chapters: it is the seventh object of the
// "gears" pick in chapter 1, given by its object name and not by a zone, and chapter2Hidden()
// hides it. Renaming it means changing all three places. It is absent from newGameHidden(), so on
// a new game it is not hidden before chapter 1 starts.
const Scenario& loc2() {
  // Built once, on the first call. A new game at progress 25 gets the 110 hides, the 29 threads
  // and then the 48 shows. A save restored at 81 gets only the three threads and the 13 hides of
  // chapter 2, because giveItem, show and the first hide are new-game steps. Progress 32 to 79, or
  // a missing value read as 0, falls in no chapter: a new game there hides the 110 and adds no
  // threads. The ranges do not overlap, so the order of the two chapters does not affect the
  // choice.
  static const Scenario s{
      "02_01_rgear",
      {hide(newGameHidden())},
      {{25, 31, {addThreads(chapter1Threads()), show(chapter1Shown())}},
       {80,
        82,
        {giveItem(159), addThreads(chapter2Threads()), hide(chapter2Hidden(), When::Always), show(chapter2Shown())}}}};
  // The reference stays valid after the return because the table is static; with an automatic
  // variable it would dangle. Each call hands out the same table, without copying its vectors.
  return s;
}

}  // namespace scenario

// The scenario of location 3 as rows: one chapter, built whatever "game_progress" holds; nothing is
// shown.
#include "sc-hdr/tables/Scenario.h"

namespace scenario {
namespace {

// Hidden on a new game (60 calls).
ObjectList newGameHidden() {
  // Names in the first group are written without "az_", which is added for the zone:
  // "03_03_mirr_01" also hides "03_03_az_mirr_01". Names in the second group are already zone
  // names, and their objects stay as they are, so the ladders, numbers and arrows are not hidden
  // themselves. That gives 19 * 2 + 22 = 60 calls. Every zone named by the pick tasks of
  // storyThreads() is covered, 35 in all; the other six zones are those of the scroll, poster,
  // picture, plank, flail and ball. No step of this table shows any of them again.
  return {
      {Kind::WithZone,
       {"03_03_mirr_01", "03_03_mkey_01", "03_03_mkey_02", "03_04_mirr_02", "03_04_mirr_03", "03_04_mirr_04",
        "03_04_mirr_05", "03_04_mkey_03", "03_04_mkey_04", "03_05_mirr_06", "03_05_mirr_07", "03_05_mirr_08",
        "03_05_mirr_09", "03_05_mirr_10", "03_05_mkey_05", "03_03_scroll", "03_04_poster", "03_04_picture",
        "03_05_plank"}},
      {Kind::ZoneOnly,
       {"03_04_az_ladder_01", "03_04_az_ladder_02", "03_05_az_ladder_03", "03_05_az_ladder_04", "03_05_az_ladder_05",
        "03_03_az_wnum_04",   "03_03_az_wnum_05",   "03_03_az_wnum_08",   "03_03_az_wnum_11",   "03_04_az_wnum_01",
        "03_04_az_wnum_02",   "03_04_az_wnum_03",   "03_04_az_wnum_10",   "03_04_az_wnum_13",   "03_05_az_wnum_06",
        "03_05_az_wnum_07",   "03_05_az_wnum_09",   "03_05_az_wnum_12",   "03_04_az_flail",     "03_05_az_ball",
        "03_03_az_arrow_01",  "03_05_az_arrow_02"}},
  };
}

// The only chapter, for any "game_progress": 17 threads.
std::vector<ThreadRow> storyThreads() {
  // Items 107 to 111 each have one pick thread (1, 2, 3, 6 and 7) and one removal thread (8 to
  // 12), and the removal order differs from the item order: thread 9 removes 109 and thread 10
  // removes 108. They are announced elsewhere: 110 and 111 by "main", 107 by "kletka", 108 and 109
  // by "watches". The last two threads loop, so their dialog and showTask rows can run more than
  // once. In "main" each showInter(0) is matched by a later showInter(1); threads 14 and 15 switch
  // the panel separately, one way each.
  return {
      // thread 0
      {"main",
       false,
       {
           showInter(0),                       // 0
           cutScene("03_01_wp_mirror", 151),   // 1
           showInter(1),                       // 2
           saveGame(),                         // 3
           notify("03_02_az_watches", 151),    // 4
           showInter(0),                       // 5
           cutScene("03_02_az_watches", 152),  // 6
           dialog(3001),                       // 7
           showInter(1),                       // 8
           notify("03_02_az_watches", 153),    // 9
           showInter(0),                       // 10
           cutScene("03_02_nina", 151),        // 11
           dialog(3004),                       // 12
           cutScene("03_02_nina", 3004),       // 13
           dialog(3005),                       // 14
           loadRoom(8),                        // 15
           cutScene("03_08_base", 151),        // 16
           loadRoom(2),                        // 17
           cutScene("03_02_nina", 152),        // 18
           showInter(1),                       // 19
           dialog(3006),                       // 20
           showTask(110),                      // 21
           showTask(111),                      // 22
           saveGame(),                         // 23
           notify("03_01_az_mirror", 151),     // 24
           showInter(0),                       // 25
           cutScene("03_01_wp_mirror", 152),   // 26
           showInter(1),                       // 27
       }},
      // thread 1
      {"steps",
       false,
       {pick(107, {{"03_04_az_ladder_01", 4},
                   {"03_04_az_ladder_02", 4},
                   {"03_05_az_ladder_03", 5},
                   {"03_05_az_ladder_04", 5},
                   {"03_05_az_ladder_05", 5}})}},
      // thread 2
      {"arrows", false, {pick(108, {{"03_03_az_arrow_01", 3}, {"03_05_az_arrow_02", 5}})}},
      // thread 3
      {"wnumbers",
       false,
       {pick(109, {{"03_03_az_wnum_04", 3},
                   {"03_03_az_wnum_05", 3},
                   {"03_03_az_wnum_08", 3},
                   {"03_03_az_wnum_11", 3},
                   {"03_04_az_wnum_01", 4},
                   {"03_04_az_wnum_02", 4},
                   {"03_04_az_wnum_03", 4},
                   {"03_04_az_wnum_10", 4},
                   {"03_04_az_wnum_13", 4},
                   {"03_05_az_wnum_06", 5},
                   {"03_05_az_wnum_07", 5},
                   {"03_05_az_wnum_09", 5},
                   {"03_05_az_wnum_12", 5}})}},
      // thread 4
      {"kletka",
       true,
       {
           notify("03_01_az_to03", 1),  // 0
           dialog(3003),                // 1
           showTask(107),               // 2
           notify("01_items", 107),     // 3
       }},
      // thread 5
      {"watches",
       true,
       {
           notify("03_02_watchescmt", 1),  // 0
           dialog(3002),                   // 1
           showTask(108),                  // 2
           showTask(109),                  // 3
           notify("01_items", 108),        // 4
           notify("01_items", 109),        // 5
       }},
      // thread 6
      {"mirror",
       false,
       {pick(110, {{"03_03_az_mirr_01", 3},
                   {"03_04_az_mirr_02", 4},
                   {"03_04_az_mirr_03", 4},
                   {"03_04_az_mirr_04", 4},
                   {"03_04_az_mirr_05", 4},
                   {"03_05_az_mirr_06", 5},
                   {"03_05_az_mirr_07", 5},
                   {"03_05_az_mirr_08", 5},
                   {"03_05_az_mirr_09", 5},
                   {"03_05_az_mirr_10", 5}})}},
      // thread 7
      {"mkeys",
       false,
       {pick(111, {{"03_03_az_mkey_01", 3},
                   {"03_03_az_mkey_02", 3},
                   {"03_04_az_mkey_03", 4},
                   {"03_04_az_mkey_04", 4},
                   {"03_05_az_mkey_05", 5}})}},
      // thread 8
      {"delsteps", false, {notify("03_delsteps", 1), removeInv(107)}},
      // thread 9
      {"delnumbers", false, {notify("03_delnumbers", 1), removeInv(109)}},
      // thread 10
      {"delarrows", false, {notify("03_delarrows", 1), removeInv(108)}},
      // thread 11
      {"delmirr", false, {notify("03_delmirr", 1), removeInv(110)}},
      // thread 12
      {"delmkeys", false, {notify("03_delmkeys", 1), removeInv(111)}},
      // thread 13
      {"mirrorcmt", true, {notify("03_01_mirrorcmt", 1), dialog(3007)}},
      // thread 14
      {"inv_off", true, {notify("03_inv_off", 1), showInter(0)}},
      // thread 15
      {"inv_on", true, {notify("03_inv_on", 1), showInter(1)}},
      // thread 16
      {"perscomments", true, {notify("03_perscomments", 1), dialogCustom()}},
  };
}

}  // namespace

// Unlike location 2, this location names no hint object and gives no item, and its whole story
// sits in a single chapter.
const Scenario& loc3() {
  // The range runs from INT_MIN to INT_MAX inclusive, so it holds every value, including the 0
  // read when "game_progress" is missing. Since the first matching chapter wins, a chapter added
  // after this one would never run unless this range were narrowed. On a restored game the hide
  // step is skipped and only the 17 threads are added.
  static const Scenario s{nullptr, {hide(newGameHidden())}, {{kBelowAll, kAboveAll, {addThreads(storyThreads())}}}};
  // Static storage keeps the returned reference valid for callers after the function ends.
  return s;
}

}  // namespace scenario

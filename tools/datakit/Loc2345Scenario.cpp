// The fixture locations 2 to 5 for the test bed: every object that the scenarios of those
// locations name, as a generated box each, in a scene file per location ("02_scenario.scene"
// to "05_scenario.scene") that a test's start scene includes. The objects the threads send
// notifies to carry the test bed's echo: most answer at once; those that wait for another
// script's 100 (the comment objects, the item removers and the objects of the looping threads)
// answer only long after a test has ended, so that a test speaks for them.
#include <string>

#include "Kit.h"
#include "SceneXml.h"

namespace kit {
namespace {

// Location 2.
const char* const kLoc2Boxes[] = {
    "02_02_gear_01",      "02_02_az_gear_01",   "02_02_gear_02",      "02_02_az_gear_02",   "02_02_busina_01",
    "02_02_az_busina_01", "02_02_busina_02",    "02_02_az_busina_02", "02_02_busina_03",    "02_02_az_busina_03",
    "02_02_busina_04",    "02_02_az_busina_04", "02_02_leaf",         "02_02_az_leaf",      "02_03_gear_03",
    "02_03_az_gear_03",   "02_03_gear_04",      "02_03_az_gear_04",   "02_03_busina_05",    "02_03_az_busina_05",
    "02_03_busina_06",    "02_03_az_busina_06", "02_03_busina_07",    "02_03_az_busina_07", "02_03_burr",
    "02_03_az_burr",      "02_04_gear_05",      "02_04_az_gear_05",   "02_04_gear_06",      "02_04_az_gear_06",
    "02_04_busina_08",    "02_04_az_busina_08", "02_04_busina_09",    "02_04_az_busina_09", "02_04_busina_10",
    "02_04_az_busina_10", "02_04_cutter",       "02_04_az_cutter",    "02_04_leaf",         "02_04_az_leaf",
    "02_07_flower_01",    "02_07_az_flower_01", "02_07_flower_02",    "02_07_az_flower_02", "02_07_flower_03",
    "02_07_az_flower_03", "02_07_helm",         "02_07_az_helm",      "02_07_bottle_01",    "02_07_az_bottle_01",
    "02_07_seal_01",      "02_07_az_seal_01",   "02_07_seal_02",      "02_07_az_seal_02",   "02_07_root_01",
    "02_07_az_root_01",   "02_07_root_02",      "02_07_az_root_02",   "02_07_wing_01",      "02_07_az_wing_01",
    "02_07_wing_02",      "02_07_az_wing_02",   "02_08_crownbar",     "02_08_az_crownbar",  "02_08_bottle_02",
    "02_08_az_bottle_02", "02_08_bottle_03",    "02_08_az_bottle_03", "02_08_wing_03",      "02_08_az_wing_03",
    "02_08_flower_04",    "02_08_az_flower_04", "02_08_flower_05",    "02_08_az_flower_05", "02_08_root_03",
    "02_08_az_root_03",   "02_08_root_04",      "02_08_az_root_04",   "02_08_seal_03",      "02_08_az_seal_03",
    "02_08_seal_04",      "02_08_az_seal_04",   "02_08_book",         "02_08_az_book",      "02_08_clip",
    "02_08_az_clip",      "02_10_bottle_04",    "02_10_az_bottle_04", "02_10_flower_06",    "02_10_az_flower_06",
    "02_10_root_05",      "02_10_az_root_05",   "02_10_root_06",      "02_10_az_root_06",   "02_10_seal_05",
    "02_10_az_seal_05",   "02_10_seal_06",      "02_10_az_seal_06",   "02_10_seal_07",      "02_10_az_seal_07",
    "02_10_wing_04",      "02_10_az_wing_04",   "02_10_wing_05",      "02_10_az_wing_05",   "02_10_can",
    "02_10_az_can",       "02_10_scroll",       "02_10_az_scroll",    "02_10_parcel",       "02_10_az_parcel",
    "02_01_raven",        "02_01_leg",          "02_01_az_leg",       "02_01_can",          "02_01_az_can",
    "02_01_rgear",        "02_01_az_barrel",    "02_01_az_to02",      "02_01_az_to04",      "02_01_can1",
    "02_01_can2",         "02_01_leg2",         "02_06_zelje"};
// These names reach addBox with the delay "0", so each box runs test_echo.sc with an echo_delay of
// 0. The boxes in the list above get no script at all, so a thread that waits for an answer from
// one of those would wait in vain. Near namesakes are separate objects: 02_01_raven is a plain box
// above, while 02_01_az_raven here carries the echo. A name belongs in just one of the location's
// three lists, since each entry becomes a node of its own.
const char* const kLoc2Answering[] = {"02_01_az_crane", "02_13_base",         "02_01_az_to05",  "02_31_base",
                                      "02_12_rectbk",   "02_09_az_door1",     "02_06_az_kamin", "02_06_az_dad",
                                      "02_30_base",     "02_showingredients", "02_01_az_raven", "02_01_az_dev1",
                                      "02_01_az_to03",  "02_09_az_to10",      "02_14_base"};
// The same box and echo script as in the answering list, with only the delay changed to
// "100000000". Moving a name from here to the answering list makes its 100 come at once, before a
// test can choose the moment, and a thread that waits on it then runs ahead of the test.
const char* const kLoc2Waiting[] = {"02_dad_sevil",    "02_01_delbusi", "02_01_delnoga",
                                    "02_06_delwing",   "02_06_delroot", "02_06_delbottle",
                                    "02_06_delflower", "02_06_delhelm", "02_perscomments"};

// Location 3.
const char* const kLoc3Boxes[] = {
    "03_03_mirr_01",      "03_03_az_mirr_01",   "03_03_mkey_01",      "03_03_az_mkey_01",   "03_03_mkey_02",
    "03_03_az_mkey_02",   "03_04_mirr_02",      "03_04_az_mirr_02",   "03_04_mirr_03",      "03_04_az_mirr_03",
    "03_04_mirr_04",      "03_04_az_mirr_04",   "03_04_mirr_05",      "03_04_az_mirr_05",   "03_04_mkey_03",
    "03_04_az_mkey_03",   "03_04_mkey_04",      "03_04_az_mkey_04",   "03_05_mirr_06",      "03_05_az_mirr_06",
    "03_05_mirr_07",      "03_05_az_mirr_07",   "03_05_mirr_08",      "03_05_az_mirr_08",   "03_05_mirr_09",
    "03_05_az_mirr_09",   "03_05_mirr_10",      "03_05_az_mirr_10",   "03_05_mkey_05",      "03_05_az_mkey_05",
    "03_03_scroll",       "03_03_az_scroll",    "03_04_poster",       "03_04_az_poster",    "03_04_picture",
    "03_04_az_picture",   "03_05_plank",        "03_05_az_plank",     "03_04_az_ladder_01", "03_04_az_ladder_02",
    "03_05_az_ladder_03", "03_05_az_ladder_04", "03_05_az_ladder_05", "03_03_az_wnum_04",   "03_03_az_wnum_05",
    "03_03_az_wnum_08",   "03_03_az_wnum_11",   "03_04_az_wnum_01",   "03_04_az_wnum_02",   "03_04_az_wnum_03",
    "03_04_az_wnum_10",   "03_04_az_wnum_13",   "03_05_az_wnum_06",   "03_05_az_wnum_07",   "03_05_az_wnum_09",
    "03_05_az_wnum_12",   "03_04_az_flail",     "03_05_az_ball",      "03_03_az_arrow_01",  "03_05_az_arrow_02",
    "03_04_ladder_01",    "03_04_ladder_02",    "03_05_ladder_03",    "03_05_ladder_04",    "03_05_ladder_05",
    "03_03_arrow_01",     "03_05_arrow_02",     "03_03_wnum_04",      "03_03_wnum_05",      "03_03_wnum_08",
    "03_03_wnum_11",      "03_04_wnum_01",      "03_04_wnum_02",      "03_04_wnum_03",      "03_04_wnum_10",
    "03_04_wnum_13",      "03_05_wnum_06",      "03_05_wnum_07",      "03_05_wnum_09",      "03_05_wnum_12"};
// Location 3 has few objects that answer by themselves, so a scenario that halts here is more
// often waiting on one of the names in the next list. An object that a thread newly sends a notify
// to, and whose answer the test need not control, goes in this list.
const char* const kLoc3Answering[] = {"03_01_wp_mirror", "03_02_az_watches", "03_02_nina", "03_08_base",
                                      "03_01_az_mirror"};
// The form of a name does not tell its list. 03_01_az_to03 waits here, yet 02_01_az_to03 answers
// at once and 02_01_az_to02 is a plain box without a script. What decides is how the scenario's
// threads use the object, so look there before sorting a new name by its looks.
const char* const kLoc3Waiting[] = {"03_01_az_to03", "03_02_watchescmt", "03_delsteps",    "03_delnumbers",
                                    "03_delarrows",  "03_delmirr",       "03_delmkeys",    "03_01_mirrorcmt",
                                    "03_inv_off",    "03_inv_on",        "03_perscomments"};

// Location 4.
const char* const kLoc4Boxes[] = {
    "04_03_toy_01",     "04_03_az_toy_01",    "04_03_toy_02",       "04_03_az_toy_02",    "04_03_toy_03",
    "04_03_az_toy_03",  "04_03_toy_04",       "04_03_az_toy_04",    "04_03_toy_05",       "04_03_az_toy_05",
    "04_03_toy_06",     "04_03_az_toy_06",    "04_03_toy_07",       "04_03_az_toy_07",    "04_03_toy_08",
    "04_03_az_toy_08",  "04_03_toy_09",       "04_03_az_toy_09",    "04_04_cond_01",      "04_04_az_cond_01",
    "04_04_cond_02",    "04_04_az_cond_02",   "04_04_cond_03",      "04_04_az_cond_03",   "04_04_chip_01",
    "04_04_az_chip_01", "04_04_cb_01",        "04_04_az_cb_01",     "04_04_cb_02",        "04_04_az_cb_02",
    "04_04_cb_03",      "04_04_az_cb_03",     "04_04_bat_01",       "04_04_az_bat_01",    "04_04_bat_02",
    "04_04_az_bat_02",  "04_04_bat_03",       "04_04_az_bat_03",    "04_04_bat_04",       "04_04_az_bat_04",
    "04_04_scenario",   "04_04_az_scenario",  "04_05_chip_02",      "04_05_az_chip_02",   "04_05_chip_03",
    "04_05_az_chip_03", "04_05_cond_04",      "04_05_az_cond_04",   "04_05_cond_05",      "04_05_az_cond_05",
    "04_05_cond_06",    "04_05_az_cond_06",   "04_05_helmet",       "04_05_az_helmet",    "04_05_rug",
    "04_05_az_rug",     "04_05_bat_05",       "04_05_az_bat_05",    "04_05_cb_04",        "04_05_az_cb_04",
    "04_05_lamp_01",    "04_05_az_lamp_01",   "04_06_chip_04",      "04_06_az_chip_04",   "04_06_chip_05",
    "04_06_az_chip_05", "04_06_cond_07",      "04_06_az_cond_07",   "04_06_cond_08",      "04_06_az_cond_08",
    "04_06_frame",      "04_06_az_frame",     "04_06_scenario",     "04_06_az_scenario",  "04_06_lamp_02",
    "04_06_az_lamp_02", "04_06_ladder_01",    "04_06_az_ladder_01", "04_06_cb_05",        "04_06_az_cb_05",
    "04_06_cb_06",      "04_06_az_cb_06",     "04_06_cb_07",        "04_06_az_cb_07",     "04_06_bat_06",
    "04_06_az_bat_06",  "04_06_bat_07",       "04_06_az_bat_07",    "04_06_bat_08",       "04_06_az_bat_08",
    "04_06_bat_09",     "04_06_az_bat_09",    "04_07_lamp_03",      "04_07_az_lamp_03",   "04_07_lamp_04",
    "04_07_az_lamp_04", "04_07_lamp_05",      "04_07_az_lamp_05",   "04_07_lamp_06",      "04_07_az_lamp_06",
    "04_07_ladder_02",  "04_07_az_ladder_02", "04_07_ladder_03",    "04_07_az_ladder_03", "04_07_cb_08",
    "04_07_az_cb_08",   "04_07_cb_09",        "04_07_az_cb_09",     "04_07_cb_10",        "04_07_az_cb_10",
    "04_07_film1",      "04_07_az_film1"};
// The objects whose names end in _base stand in the answering lists of all four locations, here
// those of rooms 09, 10 and 25, and in none of the box or waiting lists. A new one that is sent a
// notify most likely belongs with them.
const char* const kLoc4Answering[] = {"04_01_az_watchman", "04_01_az_to02", "04_02_az_rival",    "04_02_az_generator",
                                      "04_09_base",        "04_10_base",    "04_02_az_director", "04_03_az_to08",
                                      "04_08_az_lamps",    "04_25_base"};
// Even a list this short has to be an array with at least one name, because writeLocation takes
// its length from the type and C++ has no arrays of length zero. 04_showladder is an object of its
// own beside the plain ladder boxes such as 04_06_ladder_01.
const char* const kLoc4Waiting[] = {"04_perscomments", "04_showladder"};

// Location 5.
const char* const kLoc5Boxes[] = {
    "05_02_psybook_01",    "05_02_az_psybook_01", "05_02_psybook_02",    "05_02_az_psybook_02", "05_02_psybook_03",
    "05_02_az_psybook_03", "05_02_psybook_04",    "05_02_az_psybook_04", "05_03_psybook_05",    "05_03_az_psybook_05",
    "05_03_psybook_06",    "05_03_az_psybook_06", "05_02_book1",         "05_02_az_book1",      "05_02_book2",
    "05_02_az_book2",      "05_03_envelope",      "05_03_az_envelope",   "05_02_key",           "05_02_az_key",
    "05_05_tea_01",        "05_05_az_tea_01",     "05_05_tea_02",        "05_05_az_tea_02",     "05_05_tea_03",
    "05_05_az_tea_03",     "05_06_tea_04",        "05_06_az_tea_04",     "05_06_tea_05",        "05_06_az_tea_05",
    "05_06_tea_06",        "05_06_az_tea_06",     "05_06_tea_07",        "05_06_az_tea_07",     "05_06_tea_08",
    "05_06_az_tea_08",     "05_07_tea_09",        "05_07_az_tea_09",     "05_07_tea_10",        "05_07_az_tea_10",
    "05_05_box",           "05_05_az_box",        "05_06_teabox",        "05_06_az_teabox",     "05_08_grating",
    "05_08_az_grating",    "05_09_fan_01",        "05_09_az_fan_01",     "05_09_fan_02",        "05_09_az_fan_02",
    "05_11_fan_03",        "05_11_az_fan_03",     "05_10_fan_04",        "05_10_az_fan_04",     "05_10_fan_05",
    "05_10_az_fan_05",     "05_10_fan_06",        "05_10_az_fan_06",     "05_11_scrdr",         "05_11_az_scrdr",
    "05_09_screw_01",      "05_09_az_screw_01",   "05_09_screw_02",      "05_09_az_screw_02",   "05_11_screw_03",
    "05_11_az_screw_03",   "05_11_screw_04",      "05_11_az_screw_04",   "05_11_paper",         "05_11_az_paper",
    "05_09_disk_01",       "05_09_az_disk_01",    "05_09_disk_02",       "05_09_az_disk_02",    "05_09_disk_03",
    "05_09_az_disk_03",    "05_11_disk_04",       "05_11_az_disk_04",    "05_10_disk_05",       "05_10_az_disk_05",
    "05_10_disk_06",       "05_10_az_disk_06",    "05_10_disk_07",       "05_10_az_disk_07",    "05_09_reciepe",
    "05_09_az_reciepe",    "05_09_cup",           "05_09_az_cup",        "05_10_frame",         "05_10_az_frame",
    "05_10_coffee",        "05_10_az_coffee",     "05_09_coffe",         "05_09_az_coffe",      "05_09_sugar",
    "05_09_az_sugar",      "05_04_engine_n_01",   "05_05_engine_n_01",   "05_05_engine_n_02",   "05_05_engine_n_03",
    "05_06_engine_n_01",   "05_05_az_card_03",    "05_06_az_card_06",    "05_03_az_coin_01",    "05_03_coin_01",
    "05_03_az_coin_02",    "05_03_coin_02",       "05_03_az_coin_03",    "05_03_coin_03",       "05_03_az_coin_04",
    "05_03_coin_04",       "05_03_az_coin_05",    "05_03_coin_05",       "05_03_az_coin_06",    "05_03_coin_06",
    "05_05_az_card_01",    "05_05_card_01",       "05_05_az_card_02",    "05_05_card_02",       "05_05_card_03",
    "05_05_az_card_04",    "05_05_card_04",       "05_06_az_card_05",    "05_06_card_05",       "05_06_card_06",
    "05_07_az_card_07",    "05_07_card_07",       "05_07_az_card_08",    "05_07_card_08",       "05_04_az_engine_01",
    "05_04_engine_01",     "05_05_az_engine_01",  "05_05_engine_01",     "05_05_az_engine_02",  "05_05_engine_02",
    "05_05_az_engine_03",  "05_05_engine_03",     "05_06_az_engine_01",  "05_06_engine_01",     "05_04_tabletki"};
// The room number is part of the identity: 05_10_az_grating answers here, while 05_08_az_grating
// is a plain box in the list above. Mixing up the two would leave the one that gets the notify
// without an echo.
const char* const kLoc5Answering[] = {"05_01_az_to04",  "05_15_domofon", "05_02_az_adv", "05_02_az_prilavok",
                                      "05_04_az_psych", "05_12_base",    "05_31_base",   "05_04_az_table",
                                      "05_13_base",     "05_01_az_to03", "05_08_az_mom", "05_10_az_grating",
                                      "05_08_az_comp",  "05_14_base"};
// Here too the waiting objects are distinct from the things they are named after: 05_showkey
// waits, while 05_02_key and 05_02_az_key are plain boxes.
const char* const kLoc5Waiting[] = {"05_showkey", "05_showcoins", "05_perscomments"};

// A box of the location; with a delay, it also carries the echo.
void addBox(sx::Scene& scene, const std::string& name, const char* echoDelay = nullptr) {
  // The test is on the pointer and not on the text, so "0" still counts as a delay and selects the
  // echo script; only a null pointer, the default, leaves the script empty. Passing nullptr to
  // mean "no delay" would therefore remove the echo instead of making it immediate.
  sx::Node n = scene.node(name, echoDelay ? "test_echo.sc" : "");
  // The entity takes the node's own name, so both go by the name that the scenario uses. No
  // position is given here, which means the boxes are there to be found by name and are not laid
  // out as rooms.
  n.entity(name, "00_box.mesh");
  // The parameter goes only with the echo script, under the same condition that chose the script
  // above. The two conditions have to stay alike, or a box would have a script without its delay
  // or a delay that no script reads.
  if (echoDelay) n.param("echo_delay", echoDelay);
}

// The lists come as references to arrays, so the compiler deduces the three lengths: for location
// 4's waiting list W is 2. A name can be added to a list without a count to update. A plain
// pointer or a std::vector would not match these parameters. The answering and waiting lists have
// the same form, so swapping them in a call still compiles and silently exchanges their delays.
template <size_t B, size_t A, size_t W>
void writeLocation(const std::string& path, int loc, const char* const (&boxes)[B], const char* const (&answering)[A],
                   const char* const (&waiting)[W]) {
  // The scene is made afresh in each call, so nothing carries over from one location to the next.
  // The number only goes into this description; it neither selects the lists nor checks the
  // prefixes of their names.
  sx::Scene scene("The objects of location " + std::to_string(loc) + "'s scenario.");
  // Without a third argument the delay stays null, so these boxes get neither the script nor the
  // parameter.
  for (const char* n : boxes) addBox(scene, n);
  // Zero as text: 02_01_az_crane, for example, becomes a box with test_echo.sc and echo_delay="0".
  for (const char* n : answering) addBox(scene, n, "0");
  // The delay is very long but finite, so the echo stays in place and is merely put off.
  // 02_perscomments, for example, gets the same script as 02_01_az_crane, with
  // echo_delay="100000000". A smaller number could let the echo fire in the middle of a long test,
  // next to the answer that the test itself gives.
  for (const char* n : waiting) addBox(scene, n, "100000000");
  // The text is taken only after the three loops, since a node added later would be absent from
  // the file.
  writeText(path, scene.text());
}

}  // namespace

// Writes the four scene files one after the other, each from its own lists, so their order does
// not matter. The folder comes without a slash at its end: "game" gives "game/02_scenario.scene".
// The file names are fixed, because the start scene of a test includes them by name.
void writeLoc2345Scenes(const std::string& folder) {
  // The file name, the number and the three lists are matched by hand in each of these calls, and
  // the compiler cannot tell one location's lists from another's. When a call is copied for a
  // further location, all five have to change together.
  writeLocation(folder + "/02_scenario.scene", 2, kLoc2Boxes, kLoc2Answering, kLoc2Waiting);
  writeLocation(folder + "/03_scenario.scene", 3, kLoc3Boxes, kLoc3Answering, kLoc3Waiting);
  writeLocation(folder + "/04_scenario.scene", 4, kLoc4Boxes, kLoc4Answering, kLoc4Waiting);
  writeLocation(folder + "/05_scenario.scene", 5, kLoc5Boxes, kLoc5Answering, kLoc5Waiting);
}

}  // namespace kit

// The objects the scenarios of the five locations hide and show, by name, an object "with
// its zone" written out as both names (the zone with "az_" after the location and room
// prefix). Each list in the order of the story's own list.
#pragma once

#include <string>
#include <vector>

namespace tb::lists {

using Names = std::vector<std::string>;

// Location 1, hidden on a new game before the chapter is chosen (168).
inline const Names kLoc1Hidden = {
    "01_03_keychest",      "01_03_az_keychest",      "01_03_ticketroom_04", "01_03_az_ticketroom_04",
    "01_03_ticketroom_05", "01_03_az_ticketroom_05", "01_03_ticketroom_06", "01_03_az_ticketroom_06",
    "01_03_ticketroom_07", "01_03_az_ticketroom_07", "01_03_keyroom_05",    "01_03_az_keyroom_05",
    "01_03_keyroom_06",    "01_03_az_keyroom_06",    "01_03_keyroom_07",    "01_03_az_keyroom_07",
    "01_03_shtativ",       "01_03_az_shtativ",       "01_03_plate",         "01_03_az_plate",
    "01_04_film",          "01_04_az_film",          "01_04_pcam",          "01_04_az_pcam",
    "01_04_papka",         "01_04_az_papka",         "01_05_keyroom_01",    "01_05_az_keyroom_01",
    "01_05_keyroom_02",    "01_05_az_keyroom_02",    "01_05_keyroom_03",    "01_05_az_keyroom_03",
    "01_05_keyroom_04",    "01_05_az_keyroom_04",    "01_05_ticketroom_01", "01_05_az_ticketroom_01",
    "01_05_ticketroom_02", "01_05_az_ticketroom_02", "01_05_ticketroom_03", "01_05_az_ticketroom_03",
    "01_05_letter1",       "01_05_az_letter1",       "01_05_papers",        "01_05_az_papers",
    "01_13_cloak",         "01_13_az_cloak",         "01_14_amulet_01",     "01_14_az_amulet_01",
    "01_14_amulet_02",     "01_14_az_amulet_02",     "01_14_dagger_01",     "01_14_az_dagger_01",
    "01_14_dagger_02",     "01_14_az_dagger_02",     "01_14_disk_01",       "01_14_az_disk_01",
    "01_14_kol_01",        "01_14_az_kol_01",        "01_14_bottle_01",     "01_14_az_bottle_01",
    "01_14_garlic_01",     "01_14_az_garlic_01",     "01_14_garlic_02",     "01_14_az_garlic_02",
    "01_14_garlic_03",     "01_14_az_garlic_03",     "01_14_crystal_01",    "01_14_az_crystal_01",
    "01_15_grim",          "01_15_az_grim",          "01_15_letter",        "01_15_az_letter",
    "01_15_crystal_01",    "01_15_az_crystal_01",    "01_15_bottle_01",     "01_15_az_bottle_01",
    "01_15_kol_01",        "01_15_az_kol_01",        "01_15_zhilet",        "01_15_az_zhilet",
    "01_15_teeth",         "01_15_az_teeth",         "01_15_glasses",       "01_15_az_glasses",
    "01_15_amulet_01",     "01_15_az_amulet_01",     "01_15_amulet_02",     "01_15_az_amulet_02",
    "01_15_dagger_01",     "01_15_az_dagger_01",     "01_15_garlic_01",     "01_15_az_garlic_01",
    "01_15_garlic_02",     "01_15_az_garlic_02",     "01_15_disk_01",       "01_15_az_disk_01",
    "01_16_amulet_01",     "01_16_az_amulet_01",     "01_16_bottle_01",     "01_16_az_bottle_01",
    "01_16_bottle_02",     "01_16_az_bottle_02",     "01_16_bottle_03",     "01_16_az_bottle_03",
    "01_16_crystal_01",    "01_16_az_crystal_01",    "01_16_crystal_02",    "01_16_az_crystal_02",
    "01_16_crystal_03",    "01_16_az_crystal_03",    "01_16_dagger_01",     "01_16_az_dagger_01",
    "01_16_disk_01",       "01_16_az_disk_01",       "01_16_disk_02",       "01_16_az_disk_02",
    "01_16_disk_03",       "01_16_az_disk_03",       "01_16_kol_01",        "01_16_az_kol_01",
    "01_16_kol_02",        "01_16_az_kol_02",        "01_16_plakat",        "01_16_az_plakat",
    "01_06_picture_01",    "01_06_az_picture_01",    "01_06_plan",          "01_06_az_plan",
    "01_07_picture_02",    "01_07_az_picture_02",    "01_07_picture_03",    "01_07_az_picture_03",
    "01_07_picture_04",    "01_07_az_picture_04",    "01_07_picture_05",    "01_07_az_picture_05",
    "01_07_cover",         "01_07_az_cover",         "01_08_picture_06",    "01_08_az_picture_06",
    "01_08_picture_07",    "01_08_az_picture_07",    "01_08_picture_08",    "01_08_az_picture_08",
    "01_08_picture_09",    "01_08_az_picture_09",    "01_08_picture_10",    "01_08_az_picture_10",
    "01_09_map_01",        "01_09_az_map_01",        "01_10_map_02",        "01_10_az_map_02",
    "01_10_map_03",        "01_10_az_map_03",        "01_10_map_04",        "01_10_az_map_04",
    "01_10_book",          "01_10_az_book",          "01_10_fabric",        "01_10_az_fabric",
    "01_11_map_05",        "01_11_az_map_05",        "01_11_map_06",        "01_11_az_map_06",
    "01_11_map_07",        "01_11_az_map_07",        "01_14_amulet_02l",    "01_14_crystal_01l"};

// Location 1, chapter 1, shown on a new game (39).
inline const Names kLoc1Chapter1Shown = {
    "01_14_disk_01",       "01_14_az_disk_01",    "01_14_crystal_01",    "01_14_az_crystal_01", "01_15_crystal_01",
    "01_15_az_crystal_01", "01_15_disk_01",       "01_15_az_disk_01",    "01_16_crystal_01",    "01_16_az_crystal_01",
    "01_16_crystal_02",    "01_16_az_crystal_02", "01_16_crystal_03",    "01_16_az_crystal_03", "01_16_disk_01",
    "01_16_az_disk_01",    "01_16_disk_02",       "01_16_az_disk_02",    "01_16_plakat",        "01_16_az_plakat",
    "01_03_ticketroom_04", "01_03_ticketroom_05", "01_03_ticketroom_06", "01_03_ticketroom_07", "01_03_keyroom_05",
    "01_03_keyroom_06",    "01_03_keyroom_07",    "01_03_plate",         "01_05_keyroom_01",    "01_05_keyroom_02",
    "01_05_keyroom_03",    "01_05_keyroom_04",    "01_05_ticketroom_01", "01_05_ticketroom_02", "01_05_ticketroom_03",
    "01_05_letter1",       "01_05_papers",        "01_14_crystal_01l",   "01_16_disk_03"};

// Location 1, chapter 2, shown on a new game (55).
inline const Names kLoc1Chapter2Shown = {
    "01_09_map_01",     "01_09_az_map_01",  "01_10_map_03",     "01_10_az_map_03",  "01_10_book",
    "01_10_az_book",    "01_10_fabric",     "01_10_az_fabric",  "01_11_map_05",     "01_11_az_map_05",
    "01_11_map_06",     "01_11_az_map_06",  "01_11_map_07",     "01_11_az_map_07",  "01_14_amulet_01",
    "01_14_amulet_02",  "01_14_amulet_02l", "01_14_dagger_01",  "01_14_dagger_02",  "01_14_kol_01",
    "01_14_bottle_01",  "01_14_garlic_01",  "01_14_garlic_02",  "01_14_garlic_03",  "01_15_bottle_01",
    "01_15_kol_01",     "01_15_amulet_01",  "01_15_amulet_02",  "01_15_dagger_01",  "01_15_garlic_01",
    "01_15_garlic_02",  "01_16_amulet_01",  "01_16_bottle_01",  "01_16_bottle_02",  "01_16_bottle_03",
    "01_16_dagger_01",  "01_16_kol_01",     "01_16_kol_02",     "01_06_picture_01", "01_07_picture_02",
    "01_07_picture_03", "01_07_picture_04", "01_07_picture_05", "01_08_picture_06", "01_08_picture_07",
    "01_08_picture_08", "01_08_picture_09", "01_08_picture_10", "01_06_plan",       "01_07_cover",
    "01_10_map_02",     "01_10_map_04",     "01_15_zhilet",     "01_15_teeth",      "01_13_cloak"};

// Location 1, chapter 3, shown on a new game (14).
inline const Names kLoc1Chapter3Shown = {"01_03_keychest", "01_03_az_keychest", "01_15_zhilet",  "01_15_az_zhilet",
                                         "01_15_teeth",    "01_15_az_teeth",    "01_15_grim",    "01_15_az_grim",
                                         "01_13_cloak",    "01_13_az_cloak",    "01_03_shtativ", "01_04_film",
                                         "01_04_pcam",     "01_04_papka"};

// Location 2, hidden on a new game before the chapter is chosen (110).
inline const Names kLoc2Hidden = {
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
    "02_10_az_can",       "02_10_scroll",       "02_10_az_scroll",    "02_10_parcel",       "02_10_az_parcel"};

// Location 2, chapter 1, shown on a new game (48).
inline const Names kLoc2Chapter1Shown = {
    "02_04_cutter",    "02_04_az_cutter", "02_07_helm",      "02_07_az_helm",   "02_08_crownbar",  "02_08_az_crownbar",
    "02_02_gear_01",   "02_02_gear_02",   "02_02_busina_01", "02_02_busina_02", "02_02_busina_03", "02_02_busina_04",
    "02_02_leaf",      "02_03_gear_03",   "02_03_gear_04",   "02_03_busina_05", "02_03_busina_06", "02_03_busina_07",
    "02_03_burr",      "02_04_gear_05",   "02_04_gear_06",   "02_04_busina_08", "02_04_busina_09", "02_04_busina_10",
    "02_04_leaf",      "02_07_flower_01", "02_07_flower_02", "02_07_flower_03", "02_07_bottle_01", "02_07_root_01",
    "02_07_root_02",   "02_07_wing_01",   "02_07_wing_02",   "02_08_bottle_02", "02_08_bottle_03", "02_08_wing_03",
    "02_08_flower_04", "02_08_flower_05", "02_08_root_03",   "02_08_root_04",   "02_08_book",      "02_08_clip",
    "02_10_bottle_04", "02_10_flower_06", "02_10_root_05",   "02_10_root_06",   "02_10_wing_04",   "02_10_wing_05"};

// Location 2, chapter 2, hidden after its threads, on a restore too (13).
inline const Names kLoc2Chapter2Hidden = {"02_01_raven",   "02_01_az_raven", "02_01_leg",     "02_01_az_leg",
                                          "02_01_can",     "02_01_az_can",   "02_01_rgear",   "02_01_az_barrel",
                                          "02_01_az_to02", "02_01_az_to03",  "02_01_az_to04", "02_01_az_dev1",
                                          "02_01_az_crane"};

// Location 2, chapter 2, then shown on a new game (17).
inline const Names kLoc2Chapter2Shown = {
    "02_07_seal_01", "02_07_az_seal_01", "02_07_seal_02", "02_07_az_seal_02", "02_08_seal_03", "02_08_az_seal_03",
    "02_08_seal_04", "02_08_az_seal_04", "02_10_can",     "02_10_az_can",     "02_10_scroll",  "02_10_az_scroll",
    "02_10_parcel",  "02_10_az_parcel",  "02_10_seal_05", "02_10_seal_06",    "02_10_seal_07"};

// Location 3, hidden on a new game (60).
inline const Names kLoc3Hidden = {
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
    "03_05_az_wnum_12",   "03_04_az_flail",     "03_05_az_ball",      "03_03_az_arrow_01",  "03_05_az_arrow_02"};

// Location 4, hidden on a new game before the chapter is chosen (112).
inline const Names kLoc4Hidden = {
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

// Location 4, chapter 2, shown on a new game (17).
inline const Names kLoc4Chapter2Shown = {
    "04_04_chip_01", "04_05_chip_02",  "04_05_chip_03",  "04_06_chip_04", "04_06_chip_05", "04_04_cond_01",
    "04_04_cond_02", "04_04_cond_03",  "04_05_cond_04",  "04_05_cond_05", "04_05_cond_06", "04_06_cond_07",
    "04_06_cond_08", "04_04_scenario", "04_06_scenario", "04_05_helmet",  "04_05_rug"};

// Location 4, chapter 3, shown on a new game (20).
inline const Names kLoc4Chapter3Shown = {"04_05_lamp_01",   "04_06_lamp_02", "04_07_lamp_03",   "04_07_lamp_04",
                                         "04_07_lamp_05",   "04_07_lamp_06", "04_06_ladder_01", "04_07_ladder_02",
                                         "04_07_ladder_03", "04_04_cb_01",   "04_04_cb_02",     "04_04_cb_03",
                                         "04_05_cb_04",     "04_06_cb_05",   "04_06_cb_06",     "04_06_cb_07",
                                         "04_07_cb_08",     "04_07_cb_09",   "04_07_cb_10",     "04_07_film1"};

// Location 5, hidden on a new game (103).
inline const Names kLoc5Hidden = {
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
    "05_06_engine_n_01",   "05_05_az_card_03",    "05_06_az_card_06"};

// Location 5, shown on a new game after thread 11 (22).
inline const Names kLoc5FirstShown = {"05_02_psybook_01", "05_02_psybook_02", "05_02_psybook_03", "05_02_psybook_04",
                                      "05_03_psybook_05", "05_03_psybook_06", "05_02_book1",      "05_02_book2",
                                      "05_03_envelope",   "05_02_key",        "05_05_tea_01",     "05_05_tea_02",
                                      "05_05_tea_03",     "05_06_tea_04",     "05_06_tea_05",     "05_06_tea_06",
                                      "05_06_tea_07",     "05_06_tea_08",     "05_07_tea_09",     "05_07_tea_10",
                                      "05_05_box",        "05_06_teabox"};

// Location 5, shown on a new game after thread 20 (26).
inline const Names kLoc5SecondShown = {
    "05_08_grating", "05_09_fan_01",  "05_09_fan_02",   "05_11_fan_03",   "05_10_fan_04",   "05_10_fan_05",
    "05_10_fan_06",  "05_11_scrdr",   "05_09_screw_01", "05_09_screw_02", "05_11_screw_03", "05_11_screw_04",
    "05_11_paper",   "05_09_disk_01", "05_09_disk_02",  "05_09_disk_03",  "05_11_disk_04",  "05_10_disk_05",
    "05_10_disk_06", "05_10_disk_07", "05_09_reciepe",  "05_09_cup",      "05_10_frame",    "05_10_coffee",
    "05_09_coffe",   "05_09_sugar"};

}  // namespace tb::lists

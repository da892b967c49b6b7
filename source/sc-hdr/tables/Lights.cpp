/*
 * Describes as plain data how location 4 changes from dark to lit: one list of texture swaps,
 * hides and shows, and one list of objects that appear with the light. Neither list has an end
 * marker, so a reader needs the count beside it, which follows the array's size when rows are
 * added.
 */
#include "sc-hdr/tables/Lights.h"

namespace {

using D = LightStep::Do;

}  // namespace

// Hide and Show rows carry a null texture, so `what` must be looked at before `texture` is used.
const LightStep kLoc4LightOn[] = {
    {D::Texture, "04_02_bkd", "04_02_bkl.jpg"},
    {D::Texture, "04_02_frontd1", "04_02_frontl1.tga"},
    {D::Texture, "04_02_frontd2", "04_02_frontl2.tga"},
    {D::Hide, "04_02_svet_d", nullptr},
    {D::Show, "04_02_svet_l", nullptr},
    {D::Hide, "04_04_svet", nullptr},
    {D::Hide, "04_06_svet", nullptr},
    {D::Texture, "04_04_bkd", "04_04_bkl.jpg"},
    {D::Hide, "04_04_frontd1", nullptr},
    {D::Hide, "04_04_scenario", nullptr},
    {D::Hide, "04_04_az_scenario", nullptr},
    {D::Texture, "04_05_bkd", "04_05_bkl.jpg"},
    {D::Hide, "04_05_frontd1", nullptr},
    {D::Hide, "04_05_helmet", nullptr},
    {D::Hide, "04_05_az_helmet", nullptr},
    {D::Hide, "04_05_rug", nullptr},
    {D::Hide, "04_05_az_rug", nullptr},
    {D::Hide, "04_06_scenario", nullptr},
    {D::Hide, "04_06_az_scenario", nullptr},
    {D::Texture, "04_06_bkd", "04_06_bkl.jpg"},
};
const std::size_t kLoc4LightOnCount = sizeof kLoc4LightOn / sizeof kLoc4LightOn[0];

// Indexes 0 to 17 are nine pairs, bat then zone, and 18 to 24 are single boxes; an insertion among
// the bats must keep the pairs together.
const char* const kLoc4FoundInLight[] = {
    "04_04_bat_01",    "04_04_az_bat_01", "04_04_bat_02",    "04_04_az_bat_02", "04_04_bat_03",
    "04_04_az_bat_03", "04_04_bat_04",    "04_04_az_bat_04", "04_05_bat_05",    "04_05_az_bat_05",
    "04_06_bat_06",    "04_06_az_bat_06", "04_06_bat_07",    "04_06_az_bat_07", "04_06_bat_08",
    "04_06_az_bat_08", "04_06_bat_09",    "04_06_az_bat_09", "04_04_cb_01",     "04_04_cb_02",
    "04_04_cb_03",     "04_05_cb_04",     "04_06_cb_05",     "04_06_cb_06",     "04_06_cb_07",
};
const std::size_t kLoc4FoundInLightCount = sizeof kLoc4FoundInLight / sizeof kLoc4FoundInLight[0];

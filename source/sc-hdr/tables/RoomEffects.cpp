/*
 * Supplies the data for the lamp's flicker, the hint sparkles and the turning scenery. The element
 * counts are defined beside the arrays because the header declares the arrays without a size, so
 * std::size works only here. Turning parts are also found by script name, through turningRow.
 */
#include "sc-hdr/tables/RoomEffects.h"

#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {
// Even phases burn bright, phase 1 dims, the other odd phases flutter between the two.
constexpr float kBright = 0.87f, kBrightDiv = 2000.0f;
constexpr float kDim = 0.7f, kFlutter = 0.8f, kLowDiv = 4000.0f;
}  // namespace

// With r from 0 to 99 a bright phase draws 0.8205 to 0.87, the dim one about 0.675 to 0.7 and a
// flutter about 0.775 to 0.8. One pass through the 18 phases takes 7.54 seconds, 6.5 of them in
// the first two.
const LampPhase kLampPhases[] = {
    {4.5f, kBright, kBrightDiv}, {2.0f, kDim, kLowDiv},      {0.1f, kBright, kBrightDiv},
    {0.1f, kFlutter, kLowDiv},   {0.09f, kBright, kBrightDiv}, {0.09f, kFlutter, kLowDiv},
    {0.08f, kBright, kBrightDiv}, {0.08f, kFlutter, kLowDiv}, {0.07f, kBright, kBrightDiv},
    {0.07f, kFlutter, kLowDiv},  {0.06f, kBright, kBrightDiv}, {0.06f, kFlutter, kLowDiv},
    {0.05f, kBright, kBrightDiv}, {0.05f, kFlutter, kLowDiv}, {0.04f, kBright, kBrightDiv},
    {0.04f, kFlutter, kLowDiv},  {0.03f, kBright, kBrightDiv}, {0.03f, kFlutter, kLowDiv},
};
const std::size_t kLampPhaseCount = std::size(kLampPhases);

// In the first row candidate 0 with offset 4 gives "01_03_sparkle_t04" and candidate 3 gives
// "01_03_sparkle_t07". Rows with four candidates have no null at the end, so a reader must also
// stop after four.
const SparkleRoom kSparkleRooms[] = {
    {3,
     3,
     {{"01_03_az_plate", "01_03_az_ticketroom_04"},
      {"01_03_az_ticketroom_05", nullptr},
      {"01_03_az_ticketroom_06", nullptr},
      {"01_03_az_ticketroom_07", nullptr}},
     "01_03_sparkle_t0%d",
     4},
    {3,
     4,
     {{"01_03_az_keyroom_05", nullptr}, {"01_03_az_keyroom_06", nullptr}, {"01_03_az_keyroom_07", nullptr}},
     "01_03_sparkle_k0%d",
     5},
    {5,
     3,
     {{"01_05_az_papers", "01_05_ticketroom_01"},
      {"01_05_az_ticketroom_02", nullptr},
      {"01_05_az_ticketroom_03", nullptr}},
     "01_05_sparkle_t0%d",
     1},
    {5,
     4,
     {{"01_05_az_letter1", "01_05_az_keyroom_01"},
      {"01_05_az_keyroom_02", nullptr},
      {"01_05_az_keyroom_03", nullptr},
      {"01_05_az_keyroom_04", nullptr}},
     "01_05_sparkle_k0%d",
     1},
};
const std::size_t kSparkleRoomCount = std::size(kSparkleRooms);

// Each name that kSparkleRooms can form has to be listed here too, or that sparkle would not be
// dark at the start.
const char* const kSparkleMaterials[] = {
    "01_02_sparkle1",    "01_02_sparkle2",    "01_05_sparkle_t01", "01_05_sparkle_t02",
    "01_05_sparkle_t03", "01_03_sparkle_t04", "01_03_sparkle_t05", "01_03_sparkle_t06",
    "01_03_sparkle_t07", "01_05_sparkle_k01", "01_05_sparkle_k02", "01_05_sparkle_k03",
    "01_05_sparkle_k04", "01_03_sparkle_k05", "01_03_sparkle_k06", "01_03_sparkle_k07",
};
const std::size_t kSparkleMaterialCount = std::size(kSparkleMaterials);

// At full speed the light takes 72 seconds for a full turn and the wings take 18.
const TurningRow kTurningEffects[] = {
    {"03_01_light2.sc", "03_01_light2", 'z', 5.0f},
    {"03_02_wings.sc", "03_02_wings", 'x', 20.0f},
};
const std::size_t kTurningEffectCount = std::size(kTurningEffects);

const TurningRow& turningRow(const char* script) {
  for (const TurningRow& r : kTurningEffects)
    if (std::strcmp(r.script, script) == 0) return r;
  throw std::out_of_range(std::string("no turning row for ") + script);
}

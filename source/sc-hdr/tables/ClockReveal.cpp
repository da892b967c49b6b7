/*
 * Holds the names of the objects to reveal as string literals in one array, together with its
 * length.
 */
#include "sc-hdr/tables/ClockReveal.h"

#include <iterator>

const char* const kClockReveal[] = {
    "03_03_mirr_01",    "03_03_az_mirr_01", "03_03_mkey_01",    "03_03_mkey_02",    "03_03_az_mkey_02",
    "03_04_mirr_02",    "03_04_mirr_03",    "03_04_az_mirr_03", "03_04_mirr_04",    "03_04_mirr_05",
    "03_04_az_mirr_05", "03_04_mkey_03",    "03_04_az_mkey_03", "03_04_mkey_04",    "03_04_az_mkey_04",
    "03_05_mirr_06",    "03_05_az_mirr_06", "03_05_mirr_07",    "03_05_az_mirr_07", "03_05_mirr_08",
    "03_05_az_mirr_08", "03_05_mirr_09",    "03_05_mirr_10",    "03_05_az_mirr_10", "03_05_mkey_05",
    "03_05_az_mkey_05", "03_03_scroll",     "03_03_az_scroll",  "03_04_poster",     "03_04_az_poster",
    "03_04_picture",    "03_04_az_picture", "03_05_plank",      "03_05_az_plank",
};
// The header declares the array without a size, so code in other files has to loop by this count.
const std::size_t kClockRevealCount = std::size(kClockReveal);
// Adding or removing a name stops the build until 34 is changed too.
static_assert(std::size(kClockReveal) == 34, "the search of rooms 03 to 05 shows 34 objects");

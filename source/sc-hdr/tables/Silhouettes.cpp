/*
 * Defines the silhouettes puzzle's constant tables and wraps each in the Rows object that the
 * header declares.
 */
#include "sc-hdr/tables/Silhouettes.h"

#include <iterator>

namespace {
const SilhouetteRow kSilhouetteRows[] = {
    {"01_21_amulet_01", "01_21_amulet_01_m"}, {"01_21_amulet_02", "01_21_amulet_02_m"},
    {"01_21_amulet_03", "01_21_amulet_03_m"}, {"01_21_bottle_01", "01_21_bottle_01_m"},
    {"01_21_bottle_02", "01_21_bottle_02_m"}, {"01_21_bottle_03", "01_21_bottle_03_m"},
    {"01_21_dagger_01", "01_21_dagger_01_m"}, {"01_21_dagger_02", "01_21_dagger_02_m"},
    {"01_21_garlic_01", "01_21_garlic_01_m"}, {"01_21_garlic_02", "01_21_garlic_02_m"},
    {"01_21_kol_01", "01_21_kol_01_m"},       {"01_21_kol_02", "01_21_kol_02_m"},
};
}  // namespace
static_assert(std::size(kSilhouetteRows) == kSilhouetteCount, "a row for each of kSilhouetteCount");

const Rows<SilhouetteRow> kSilhouettes{kSilhouetteRows};

namespace {
// Both numbers are indexes into kSilhouetteRows, so reordering that table means renumbering these
// pairs: {0, 2} joins amulets 01 and 03, {4, 5} bottles 02 and 03. Entries 1, 3, 6 and 7 are in no
// pair.
const int kSilhouettePairRows[][2] = {{0, 2}, {4, 5}, {8, 9}, {10, 11}};
}  // namespace

const Rows<int[2]> kSilhouettePairs{kSilhouettePairRows};

namespace {
// The places are evenly spaced, 129 units apart.
const float kSilhouettePlaceXs[] = {190, 319, 448, 577, 706, 835};
}  // namespace
static_assert(std::size(kSilhouettePlaceXs) == kSilhouettePlacesInRow,
              "a row for each of kSilhouettePlacesInRow");

const Rows<float> kSilhouettePlaceX{kSilhouettePlaceXs};

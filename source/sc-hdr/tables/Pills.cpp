/*
 * Holds the twenty board places for pills as x, z pairs; the static_assert ties their number to
 * kPillCount, so both have to change together.
 */
#include "sc-hdr/tables/Pills.h"

#include <iterator>

namespace {
const PillPlace kPillPlaceRows[] = {
    {557, -193}, {533, -238}, {420, -274}, {485, -278}, {543, -287}, {596, -272}, {385, -331},
    {432, -316}, {505, -333}, {554, -337}, {615, -348}, {307, -350}, {352, -371}, {406, -386},
    {451, -357}, {493, -381}, {554, -387}, {638, -396}, {337, -424}, {395, -438},
};
}  // namespace
static_assert(std::size(kPillPlaceRows) == kPillCount, "a row for each of kPillCount");

const Rows<PillPlace> kPillPlaces{kPillPlaceRows};

/*
 * Holds the starting places of the jigsaw parts, row k - 1 for part k, and fails to compile if
 * their number differs from kJigsawParts.
 */
#include "sc-hdr/tables/Jigsaw.h"

#include <iterator>

namespace {
const JigsawPlaceRow kJigsawSidePlaceRows[] = {
    {186, -178}, {207, -305}, {184, -452}, {198, -594}, {759, -147}, {832, -246}, {809, -373}, {842, -498}, {771, -605},
};
}  // namespace
static_assert(std::size(kJigsawSidePlaceRows) == kJigsawParts, "a row for each of kJigsawParts");

const Rows<JigsawPlaceRow> kJigsawSidePlaces{kJigsawSidePlaceRows};

/*
 * Defines the start and goal blocks of the sorting board's four groups.
 */
#include "sc-hdr/tables/Sorting.h"

#include <iterator>

namespace {
// Each goal repeats the next row's start, the last row wrapping to the first, so a changed block
// must be edited in both.
const SortGroupRow kSortGroupTable[] = {
    {{3, 4, 8, 9}, {18, 19, 23, 24}},
    {{18, 19, 23, 24}, {15, 16, 20, 21}},
    {{15, 16, 20, 21}, {0, 1, 5, 6}},
    {{0, 1, 5, 6}, {3, 4, 8, 9}},
};
}  // namespace
static_assert(std::size(kSortGroupTable) == kSortGroups, "a row for each of kSortGroups");

const Rows<SortGroupRow> kSortGroupRows{kSortGroupTable};

#include "sc-hdr/tables/Sorting.h"

const SortGroupRow kSortGroupRows[kSortGroups] = {
    {{3, 4, 8, 9}, {18, 19, 23, 24}},
    {{18, 19, 23, 24}, {15, 16, 20, 21}},
    {{15, 16, 20, 21}, {0, 1, 5, 6}},
    {{0, 1, 5, 6}, {3, 4, 8, 9}},
};

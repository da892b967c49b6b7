// The sorting board of room 14: a 5 x 5 grid of places, row by row (place = row * 5 +
// column), five of them blocked; sixteen pieces in four groups of four, each group filling
// a 2 x 2 corner block at the start and wanting the next corner clockwise. Board units are
// the pointer's pixels, x to the right and z upwards.
#pragma once

#include "sc-hdr/tables/Rows.h"

constexpr int kSortColumns = 5;
constexpr int kSortPlaces = kSortColumns * kSortColumns;
constexpr int kSortGroups = 4;
constexpr int kSortPiecesInGroup = 4;
constexpr int kSortPieces = kSortGroups * kSortPiecesInGroup;

constexpr float kSortColumnX[kSortColumns] = {315, 414, 511, 608, 705};
constexpr float kSortRowZ[kSortColumns] = {-187, -285, -383, -481, -578};

// The places that hold nothing and stop every slide.
constexpr int kSortBlocked[5] = {2, 10, 12, 14, 22};

struct SortGroupRow {
  int start[kSortPiecesInGroup];  // where the group's pieces stand at the start, in order
  int goal[kSortPiecesInGroup];   // the block they must fill, in any order
};

extern const Rows<SortGroupRow> kSortGroupRows;  // kSortGroups rows

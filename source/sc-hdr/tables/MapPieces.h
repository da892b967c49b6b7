// The map puzzle's 22 pieces: where each lies at the start, the place it snaps into and
// its start quarter turn (0 upright, 1-3 quarter turns).
#pragma once

#include "sc-hdr/tables/Rows.h"

constexpr int kMapPieceCount = 22;

struct MapPieceRow {
  float startX, startZ;
  float targetX, targetZ;
  int rotation;
};

extern const Rows<MapPieceRow> kMapPieces;  // kMapPieceCount rows

// The rope-and-pegs board of room 12: the short track each of the eight pegs stands on
// (the peg takes a random point of it), in the pointer's pixels, x to the right and z
// upwards.
#pragma once

#include "sc-hdr/tables/Rows.h"

constexpr int kPegCount = 8;

struct PegTrackRow {
  float x1, z1;  // one end
  float x2, z2;  // the other
};

extern const Rows<PegTrackRow> kPegTracks;  // kPegCount rows

// The jigsaw of room 13: the places at the sides of the board where the nine parts lie
// before they are shuffled (part 1 to part 9), and the 3 x 3 cells of the frame, row by
// row (part k belongs in cell k). Board units are the pointer's pixels, x to the right and
// z upwards.
#pragma once

#include "sc-hdr/tables/Rows.h"

constexpr int kJigsawParts = 9;

struct JigsawPlaceRow {
  float x, z;
};

extern const Rows<JigsawPlaceRow> kJigsawSidePlaces;  // kJigsawParts rows

constexpr float kJigsawCellX[3] = {394.0f, 516.0f, 639.0f};
constexpr float kJigsawCellZ[3] = {-249.0f, -371.0f, -493.0f};

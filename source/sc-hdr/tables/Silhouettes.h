// The silhouettes puzzle's twelve entries (an object and the silhouette of its shape),
// the pairs of identical objects that may take each other's silhouettes, and the board
// places of the two rows of objects and the two rows of silhouettes.
#pragma once

#include "sc-hdr/tables/Rows.h"

constexpr int kSilhouetteCount = 12;
constexpr int kSilhouettePlacesInRow = 6;

struct SilhouetteRow {
  const char* object;
  const char* silhouette;
};

extern const Rows<SilhouetteRow> kSilhouettes;  // kSilhouetteCount rows

// Entries whose objects are alike, in either order.
extern const Rows<int[2]> kSilhouettePairs;

// The x of the places of a row, left to right.
extern const Rows<float> kSilhouettePlaceX;  // kSilhouettePlacesInRow rows

// The rows' z: places 1-6 in the upper row, 7-12 in the lower one.
constexpr float kObjectRowZ[2] = {-128.0f, -640.0f};
constexpr float kSilhouetteRowZ[2] = {-264.0f, -522.0f};
// The board's middle line, between the two rows of silhouettes.
constexpr float kSilhouetteMiddleZ = -384.0f;

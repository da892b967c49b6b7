// The pills table of room 13 of location 5: the twenty places a pill may lie on, and the
// cup's two stops. Board units: x to the right, z away from the player (negative).
#pragma once

#include "sc-hdr/tables/Rows.h"

#include "services/ScriptTypes.h"

constexpr int kPillCount = 20;
constexpr int kPillsPerKind = 4;

struct PillPlace {
  float x, z;
};

extern const Rows<PillPlace> kPillPlaces;  // kPillCount rows

// The cup rises from below the table to where the taken pills fly.
constexpr vec3 kCupDown{512.0f, 0.0f, -900.0f};
constexpr vec3 kCupUp{512.0f, 0.0f, -650.0f};

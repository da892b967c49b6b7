// The gears board of room 11: where each of the six gears lies at the start (resting on
// the floor), its size and how fast it turns once the board is solved, and the six pegs
// (gear k belongs on peg k). Board units are the pointer's pixels, x to the right and z
// upwards; y is the gear's layer.
#pragma once

#include "sc-hdr/tables/Rows.h"

constexpr int kGearCount = 6;

struct GearRow {
  float x, y, z;
  float radius;
  float turnSpeed;  // degrees a second
};

struct GearPegRow {
  float x, z;
};

extern const Rows<GearRow> kGears;        // kGearCount rows
extern const Rows<GearPegRow> kGearPegs;  // kGearCount rows

// The board's walls.
constexpr float kGearFloor = -614.0f;
constexpr float kGearCeiling = -143.0f;
constexpr float kGearLeftWall = 122.0f;
constexpr float kGearRightWall = 902.0f;

// The assembly board of room 6 of location 3: where each of the eleven parts lies at the
// start and where it belongs in the mechanism (part 1 to part 11), and the part that must
// not be in yet when a part goes in, because it lies on top of it. Board units: x to the
// right, z upwards; the pointer moves a part by its pixels / kAssemblyPixelsPerUnit.
#pragma once

#include "sc-hdr/tables/Rows.h"

constexpr int kAssemblyPartCount = 11;

// The part that starts hidden and counts as in place (0-based).
constexpr int kAssemblyHiddenPart = 8;

constexpr float kAssemblyPixelsPerUnit = 1.19f;

struct AssemblyPartRow {
  float startX, startZ;
  float targetX, targetZ;
  int coveredBy;  // the 0-based part whose being in refuses this one, -1 for none
};

extern const Rows<AssemblyPartRow> kAssemblyParts;  // kAssemblyPartCount rows

// The poses the hero takes when a dialog starts: the dialog ids of each pose, its position
// and its rotation (Euler degrees about x, y and z).
#pragma once

#include <vector>

struct HeroPoseRow {
  std::vector<int> dialogs;
  float x, y, z;
  float rx, ry, rz;
};

extern const std::vector<HeroPoseRow> kHeroPoses;

// The pose of that dialog, or null.
const HeroPoseRow* findHeroPose(int dialog);

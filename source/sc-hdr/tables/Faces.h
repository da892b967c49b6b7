// The faces puzzle's strips: the image each strip shows at the start and the one image
// each strip lacks (0: none).
#pragma once

#include "sc-hdr/tables/Rows.h"

constexpr int kFaceStrips = 6;
constexpr int kFaceImages = 6;

extern const Rows<int> kFaceStartImages;   // kFaceStrips rows
extern const Rows<int> kFaceMissingImage;  // kFaceStrips rows

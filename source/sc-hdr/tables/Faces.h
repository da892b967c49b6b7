// The faces puzzle's strips: the image each strip shows at the start and the one image
// each strip lacks (0: none).
#pragma once

constexpr int kFaceStrips = 6;
constexpr int kFaceImages = 6;

extern const int kFaceStartImages[kFaceStrips];
extern const int kFaceMissingImage[kFaceStrips];

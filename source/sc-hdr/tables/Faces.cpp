#include "sc-hdr/tables/Faces.h"

const int kFaceStartImages[kFaceStrips] = {3, 2, 1, 4, 3, 5};
const int kFaceMissingImage[kFaceStrips] = {5, 1, 4, 3, 0, 2};

/*
 * Supplies two constant lists for the faces puzzle, both indexed by strip.
 */
#include "sc-hdr/tables/Faces.h"

#include <iterator>

namespace {
const int kFaceStartImageRows[] = {3, 2, 1, 4, 3, 5};
}  // namespace
// The array takes its length from its initialiser, so a forgotten or extra row stops the build
// here.
static_assert(std::size(kFaceStartImageRows) == kFaceStrips, "a row for each of kFaceStrips");

const Rows<int> kFaceStartImages{kFaceStartImageRows};
namespace {
// The fifth strip has 0 and so lacks no image.
const int kFaceMissingImageRows[] = {5, 1, 4, 3, 0, 2};
}  // namespace
static_assert(std::size(kFaceMissingImageRows) == kFaceStrips, "a row for each of kFaceStrips");

const Rows<int> kFaceMissingImage{kFaceMissingImageRows};

/*
 * Fixes the eight tracks of the pegs as x1, z1, x2, z2; a row too many or too few stops the build.
 */
#include "sc-hdr/tables/PegTracks.h"

#include <iterator>

namespace {
const PegTrackRow kPegTrackRows[] = {
    {170, -160, 180, -384}, {220, -228, 525, -166}, {440, -235, 558, -225}, {285, -263, 523, -286},
    {250, -365, 567, -322}, {373, -423, 639, -360}, {612, -443, 856, -371}, {462, -446, 655, -525},
};
}  // namespace
static_assert(std::size(kPegTrackRows) == kPegCount, "a row for each of kPegCount");

const Rows<PegTrackRow> kPegTracks{kPegTrackRows};

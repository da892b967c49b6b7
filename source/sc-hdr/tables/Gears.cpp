/*
 * Lists the gears and their pegs in two parallel tables, joined by row index.
 */
#include "sc-hdr/tables/Gears.h"

#include <iterator>

namespace {
// Each gear rests on the floor, so z is kGearFloor plus the radius: -614 + 108 = -506 for the
// first. A changed radius needs a new z. The y values all differ, giving each gear its own layer.
const GearRow kGearRows[] = {
    {546, 0.5f, -506, 108, 10.4f}, {256, 0.4f, -519, 95, -12.2f}, {300, 0.3f, -528, 86, -13.8f},
    {297, 0.2f, -538, 76, -15.8f}, {480, 0.1f, -552, 62, 20.8f},  {738, 0.0f, -561, 53, 25.8f},
};
}  // namespace
static_assert(std::size(kGearRows) == kGearCount, "a row for each of kGearCount");

const Rows<GearRow> kGears{kGearRows};

namespace {
// Reordering these rows without the gears would change which peg solves which gear.
const GearPegRow kGearPegRows[] = {{496, -384}, {326, -467}, {250, -245}, {657, -444}, {780, -430}, {238, -366}};
}  // namespace
static_assert(std::size(kGearPegRows) == kGearCount, "a row for each of kGearCount");

const Rows<GearPegRow> kGearPegs{kGearPegRows};

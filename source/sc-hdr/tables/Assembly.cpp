/*
 * Holds the places of the board's parts in part order; coveredBy counts from 0, so the 6 in the
 * row of part 4 names part 7, which has to go in after it.
 */
#include "sc-hdr/tables/Assembly.h"

#include <iterator>

// Parts 1, 4, 5 and 6 go in under parts 2, 7, 10 and 11.
namespace {
const AssemblyPartRow kAssemblyPartRows[] = {
    {200, -170, 401, -429, 1},  {810, -620, 354, -388, -1}, {235, -625, 567, -232, -1},
    {805, -165, 498, -286, 6},  {185, -480, 547, -371, 9},  {175, -340, 535, -524, 10},
    {630, -145, 484, -284, -1}, {655, -640, 584, -287, -1}, {797.989f, -333.173f, 583, -287, -1},
    {830, -390, 599, -320, -1}, {460, -115, 653, -499, -1},
};
}  // namespace
static_assert(std::size(kAssemblyPartRows) == kAssemblyPartCount, "a row for each of kAssemblyPartCount");

const Rows<AssemblyPartRow> kAssemblyParts{kAssemblyPartRows};

/*
 * Keeps the fixed spots for five groups of persons and the hero's entrance as one constant list,
 * where a row is identified by its placing and its person together.
 */
#include "sc-hdr/tables/DirectorPlaces.h"

// 06_rival and 09_director recur under several placings, so the name alone doesn't pick a row. In
// the ToFinal row of 06_rival, true selects the quaternion, w first, and its turn of 0 has no
// effect.
const std::vector<PersonPlace> kDirectorPlaces = {
    {Placing::ToDialog, "06_rival", -165.41f, -5.833f, 0, -119.594f},
    {Placing::ToDialog, "09_director", -223.316f, -72.739f, 0, -111.988f},
    {Placing::ToLoc, "06_rival", -119.135f, -32.694f, 0, -82.797f},
    {Placing::ToLoc, "09_director", -149.91f, -80.824f, 0, -104.626f},
    {Placing::ToFinal, "03_mom", -63.221f, -19.833f, 0, -30.764f},
    {Placing::ToFinal, "06_rival", -168.677f, 10.999f, 0, 0, true, 0.9759f, -0.0153f, -0.0731f, -0.2048f},
    {Placing::ToFinal, "09_director", -285.863f, -95.292f, 0, -9.664f},
    {Placing::ToFinal, "01_guy1", -255.701f, -150.739f, 0, -0.674f},
    {Placing::ToFinal, "02_bride", -429.696f, -195.699f, 0, 5.753f},
    {Placing::ToEntrance, "01_guy", -525, -13, 0, 0},
    {Placing::ToStartMovie, "01_guy1", -300.1f, -244.8f, 0, 67.7f},
    {Placing::BrideFinish, "02_bride", -305.453f, -183.182f, 0, 5.753f},
};

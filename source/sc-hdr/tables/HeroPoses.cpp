/*
 * Maps dialog ids to the hero's starting pose through a constant list and a search over it.
 */
#include "sc-hdr/tables/HeroPoses.h"

#include <algorithm>

// No id occurs in two rows; a repeated one would take the earlier row's pose. The vector is filled
// during start-up, so another file's static initialiser can't rely on it.
const std::vector<HeroPoseRow> kHeroPoses = {
    {{1001, 1002, 1004, 1005, 1010, 1011, 1016}, 75.0f, -30.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {{1020, 1022}, 190.0f, 15.0f, 0.0f, 0.0f, 0.0f, -90.0f},
    {{1024, 1025, 1026}, -301.7f, -272.5f, 0.0f, 0.0f, 0.0f, -153.0f},
    {{2009, 2019}, -465.7f, 962.5f, 0.0f, 0.0f, 0.0f, 151.0f},
    {{2011, 2014, 2015}, -1110.0f, 593.0f, 0.0f, 0.0f, 0.0f, -179.0f},
    {{4001, 4003}, -34.5f, -342.0f, 0.0f, 0.0f, 0.0f, -17.0f},
    {{4004, 4007, 4008, 4010}, -149.5f, -178.6f, 0.0f, 0.0f, 0.0f, 90.0f},
    {{4024, 4026, 4042}, -267.4f, -165.0f, 0.0f, 0.0f, 0.0f, 67.7f},
    {{5001, 5004}, -12.4f, 122.3f, 10.4f, 0.0f, 0.0f, 0.0f},
    {{5009, 5010, 5012, 5013}, -50.8f, -17.7f, 0.0f, 0.0f, 0.0f, -94.6f},
    {{5014, 5016, 5017, 5018}, 54.4f, 3.6f, 0.0f, 0.0f, 0.0f, -132.8f},
};

// Scans the rows in order: 2014 is found in the fifth row, giving x -1110 and y 593. The pointer
// leads into the table itself, so the caller must not delete it.
const HeroPoseRow* findHeroPose(int dialog) {
  for (const HeroPoseRow& r : kHeroPoses)
    if (std::find(r.dialogs.begin(), r.dialogs.end(), dialog) != r.dialogs.end()) return &r;
  return nullptr;
}

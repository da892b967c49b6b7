/*
 * Keeps the slide, click order and lasting result of each reveal zone in one table, searched by
 * script file name.
 */
#include "sc-hdr/tables/RevealZones.h"

#include <cstring>
#include <stdexcept>
#include <string>

using S = RevealStep;

// The plate moves 54 units along x and the papers 400 along negative z; the order of the click's
// three steps differs between the rows.
const RevealZoneRow kRevealZones[] = {
    {"01_03_az_plate.sc",
     "01_03_plate",
     {410, -0.474f, -40},
     {464, -0.474f, -40},
     {S::Sound, S::HideSelf, S::Tutorial},
     1016,
     "01_03_az_ticketroom_04",
     "01_03_az_plate"},
    {"01_05_az_papers.sc",
     "01_05_papers",
     {424.802f, -0.776f, -521.096f},
     {424.802f, -0.776f, -921.096f},
     {S::HideSelf, S::Tutorial, S::Sound},
     1005,
     "01_05_az_ticketroom_01",
     "01_05_az_papers"},
};

const RevealZoneRow& revealZoneRow(const char* script) {
  for (const RevealZoneRow& r : kRevealZones)
    if (std::strcmp(r.script, script) == 0) return r;
  throw std::out_of_range(std::string("no reveal zone row for ") + script);
}

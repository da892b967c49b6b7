/*
 * Describes each relay script as a row of data and finds the row by file name, so that one handler
 * can serve scripts that differ only in numbers, receiver and conditions.
 */
#include "sc-hdr/tables/Relays.h"

#include "sc-hdr/Notify.h"

#include <cstring>
#include <stdexcept>
#include <string>

using notify::kGameInterface;
using notify::gi::kCounted;
using notify::zones::kRelayReport;
using notify::zones::kRelayTaken;

// An empty `when` leaves both names null, which means no condition. Only "02_showingredients.sc"
// fills them: it needs "02_06_dad" at 1 and "game_progress" at 28 together. A row that leaves out
// the last field gets withSender false.
const RelayRow kRelays[] = {
    {"01_delitem.sc", kRelayReport, kCounted, kGameInterface, {}},
    {"01_inv_onoff.sc", kRelayReport, kCounted, kGameInterface, {}},
    {"02_01_can1.sc", kRelayTaken, kCounted, kGameInterface, {}, true},
    {"02_01_can2.sc", kRelayTaken, kCounted, kGameInterface, {}, true},
    {"02_01_leg2.sc", kRelayTaken, kCounted, kGameInterface, {}, true},
    {"02_06_zelje.sc", kRelayTaken, kCounted, kGameInterface, {}, true},
    {"02_01_rgear.sc", kRelayTaken, kCounted, kGameInterface, {}},
    {"02_delitem.sc", kRelayReport, kCounted, kGameInterface, {}},
    {"03_delitem.sc", kRelayReport, kCounted, kGameInterface, {}},
    {"03_cmt.sc", kRelayReport, kCounted, kGameInterface, {}},
    {"02_showingredients.sc",
     kRelayReport,
     notify::gi::kAnswer1,
     kGameInterface,
     {{"02_06_dad", 1}, {"game_progress", 28}}},
    {"04_showladder.sc", kRelayReport, kCounted, kGameInterface, {}},
    {"05_04_tabletki.sc", kRelayReport, kCounted, kGameInterface, {}},
    {"05_showcoins.sc", kRelayReport, kCounted, kGameInterface, {}},
    {"05_showkey.sc", kRelayReport, kCounted, kGameInterface, {}},
};

const RelayRow& relayRow(const char* script) {
  for (const RelayRow& r : kRelays)
    if (std::strcmp(r.script, script) == 0) return r;
  throw std::out_of_range(std::string("no relay row for ") + script);
}

#include "sc-hdr/tables/Relays.h"

#include "sc-hdr/Notify.h"

#include <cstring>
#include <stdexcept>
#include <string>

using notify::kGameInterface;
using notify::gi::kCounted;
using notify::zones::kRelayReport;

const RelayRow kRelays[6] = {
    {"01_delitem.sc", kRelayReport, kCounted, kGameInterface, {}},
    {"01_inv_onoff.sc", kRelayReport, kCounted, kGameInterface, {}},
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

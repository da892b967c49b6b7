/*
 * Copies the game interface's inventory slots, pick flights and panel clocks out of the live
 * script for the tests. A read-out first asks scriptOn for the script on the named object, and a
 * null answer ends it with nullopt, -1 or NaN. The rest is read through ScriptProbe, except
 * frameSeconds, which comes straight from the script. Results are snapshots, so a test calls again
 * after a tick to see a change.
 */
#include "probes/Inventory.h"

#include "objects/GameObject.h"
#include "probes/InterfaceProbe.h"
#include "probes/Lookup.h"
#include "sc-hdr/00_ginterface.h"

#include <limits>

namespace readout {
namespace {

// NaN compares unequal even to itself, so a caller has to test for it with std::isnan.
constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

}  // namespace

std::optional<InventorySlot> inventorySlot(int slot, const std::string& object) {
  using Probe = ScriptProbe<Script_00_ginterface>;
  const Script_00_ginterface* s = scriptOn<const Script_00_ginterface>(object);
  // Nothing below checks the index again: slot 9, for example, goes on to read menu item 12.
  if (!s || slot < 0 || slot >= kInvSlotCount) return std::nullopt;
  const _ITEM& it = Probe::items(*s)[slot];
  // The slot's button is item 3 + slot of the panel's menu; its counter has the slot's index.
  const ___OVERLAY& button = Probe::menus(*s)[0].items[3 + slot].picture;
  const _COUNTER& counter = Probe::counters(*s)[slot];
  InventorySlot r;
  r.occupied = it.occupied;
  r.itemId = it.itemId;
  r.ready = it.ready;
  r.passCount = it.passCount;
  r.x = button.position.x;
  r.y = button.position.y;
  r.targetX = button.hitPosition.x;
  r.targetY = button.hitPosition.y;
  r.counterHidden = counter.state == COUNTER_HIDDEN;
  r.counterCount = counter.count;
  r.pictureX = it.picture.position.x;
  r.pictureY = it.picture.position.y;
  r.hitX = it.picture.hitPosition.x;
  r.hitY = it.picture.hitPosition.y;
  r.hitWidth = it.picture.hitSize.x;
  r.hitHeight = it.picture.hitSize.y;
  r.hover = it.hover;
  // An unlisted kind becomes kOther, so a test does not mistake it for no flight.
  r.flight = it.flightKind == ITEM_FLIGHT_NONE     ? ItemFlight::kNone
             : it.flightKind == ITEM_FLIGHT_BACK   ? ItemFlight::kBack
             : it.flightKind == ITEM_FLIGHT_SILENT ? ItemFlight::kSilent
                                                   : ItemFlight::kOther;
  r.flightTime = it.flightTime;
  r.flightStartX = it.flightStart.x;
  r.flightStartY = it.flightStart.y;
  return r;
}

int pickFlightsFlying(const std::string& object) {
  const Script_00_ginterface* s = scriptOn<const Script_00_ginterface>(object);
  if (!s) return -1;
  int n = 0;
  for (const _PICKER& p : ScriptProbe<Script_00_ginterface>::pickers(*s)) n += p.flying != 0 ? 1 : 0;
  return n;
}

std::optional<PickFlight> pickFlight(int index, const std::string& object) {
  const Script_00_ginterface* s = scriptOn<const Script_00_ginterface>(object);
  // The bound is written by hand, while pickFlightsFlying walks the whole range, so a change in
  // the number of pickers has to be made here too.
  if (!s || index < 0 || index >= 2) return std::nullopt;
  const _PICKER& p = ScriptProbe<Script_00_ginterface>::pickers(*s)[index];
  PickFlight f;
  f.flying = p.flying != 0;
  f.time = p.time;
  // An end of -1 stands for no burst; any other value counts as one still going off.
  f.startBurst = p.downBurstEnd != -1;
  f.landingBurst = p.upBurstEnd != -1;
  return f;
}

float panelCaptionCountdown(const std::string& object) {
  const Script_00_ginterface* s = scriptOn<const Script_00_ginterface>(object);
  return s ? ScriptProbe<Script_00_ginterface>::captionTimer(*s) : kNone;
}

float gameInterfaceFrameTime(const std::string& object) {
  const Script_00_ginterface* s = scriptOn<const Script_00_ginterface>(object);
  return s ? s->frameSeconds : kNone;
}

}  // namespace readout

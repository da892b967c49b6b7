/*
 * Copies the light values of an inventory slot and the alignment of the top row out of the game
 * interface script; without the script the answers are nullopt and -1, and a slot out of range
 * gives nullopt too.
 */
#include "sc-hdr/readout/Slots.h"

#include "sc-hdr/00_ginterface.h"
#include "sc-hdr/readout/Lookup.h"

namespace readout {

std::optional<SlotLight> slotLight(int slot, const std::string& object) {
  const Script_00_ginterface* s = scriptOn<const Script_00_ginterface>(object);
  if (!s || slot < 0 || slot >= kInvSlotCount) return std::nullopt;
  const _ITEM& it = s->items[slot];
  return SlotLight{it.lightState, it.lightTimer, it.lightLevel};
}

int topRowAlign(const std::string& object) {
  const Script_00_ginterface* s = scriptOn<const Script_00_ginterface>(object);
  return s ? s->topAlign : -1;
}

}  // namespace readout

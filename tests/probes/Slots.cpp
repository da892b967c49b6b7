/*
 * Reads the inventory slots, panel and pointer of the game interface for tests. Most answers are
 * fields read through ScriptProbe, but hintItem calls the script's own readyItem and readyItem2,
 * so it follows the game's rules for an item.
 */
#include "probes/Slots.h"

#include "probes/InterfaceProbe.h"
#include "probes/Lookup.h"
#include "sc-hdr/00_ginterface.h"

namespace readout {

std::optional<SlotLight> slotLight(int slot, const std::string& object) {
  const Script_00_ginterface* s = scriptOn<const Script_00_ginterface>(object);
  // The slot is checked before `items` is indexed, so a number such as -1 or kInvSlotCount gives
  // no light.
  if (!s || slot < 0 || slot >= kInvSlotCount) return std::nullopt;
  const _ITEM& it = ScriptProbe<Script_00_ginterface>::items(*s)[slot];
  return SlotLight{it.lightState, it.lightTimer, it.lightLevel};
}

std::vector<int> slotPasses(int slot, const std::string& object) {
  const Script_00_ginterface* s = scriptOn<const Script_00_ginterface>(object);
  std::vector<int> passes;
  if (!s || slot < 0 || slot >= kInvSlotCount) return passes;
  const _ITEM& it = ScriptProbe<Script_00_ginterface>::items(*s)[slot];
  // passCount says how many passes the picture has, and kItemPassCount keeps the index inside the
  // array. An empty result can thus also mean a valid slot with a passCount of 0.
  for (int i = 0; i < it.passCount && i < kItemPassCount; ++i) passes.push_back(it.passes[i].pass);
  return passes;
}

int topRowAlign(const std::string& object) {
  const Script_00_ginterface* s = scriptOn<const Script_00_ginterface>(object);
  return s ? ScriptProbe<Script_00_ginterface>::topAlign(*s) : -1;
}

std::optional<HintItem> hintItem(int item, const std::string& object) {
  // The questions only read the slots; the script's functions are not const.
  Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  if (!s) return std::nullopt;
  return HintItem{s->readyItem(item) != 0, s->readyItem2(item) != 0};
}

std::optional<PanelPress> panelPress(const std::string& object) {
  using Probe = ScriptProbe<Script_00_ginterface>;
  const Script_00_ginterface* s = scriptOn<const Script_00_ginterface>(object);
  if (!s) return std::nullopt;
  return PanelPress{Probe::mousePos(*s).x, Probe::mousePos(*s).y, Probe::pressGrace(*s)};
}

}  // namespace readout

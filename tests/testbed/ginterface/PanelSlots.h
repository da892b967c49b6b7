// What the panel tests read of the game interface's pointer and inventory slots, through the
// panel read-outs (probes/Panel.h), and the set-up of the restored game they start.
#pragma once

#include "probes/Panel.h"

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace panel {

// The pointer's item and the hint's state; throws without the game interface.
inline readout::PanelPointer pointer() {
  const std::optional<readout::PanelPointer> p = readout::panelPointer();
  if (!p) throw std::runtime_error("no game interface");
  return *p;
}

// The slot that holds `item`, -1 for none.
inline int slotOf(int item) {
  const std::vector<readout::PanelSlot> slots = readout::panelSlots();
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].occupied != 0 && slots[i].itemId == item) return static_cast<int>(i);
  return -1;
}

// Whether the slot's button has come to rest in the panel's row (where it takes presses).
inline bool slotAtRest(int slot) {
  const readout::PanelPicture b = readout::panelMenuButtons(0).at(3 + slot).picture;
  return b.position == b.hitPosition;
}

// The middle of the rectangle where the slot's picture takes presses (window fractions).
inline std::array<float, 2> slotMiddle(int slot) {
  const readout::PanelPicture pic = readout::panelSlots().at(slot).picture;
  return {pic.hitPosition[0] + pic.hitSize[0] / 2, pic.hitPosition[1] + pic.hitSize[1] / 2};
}

// The set-up of a restored game on location 1, room 1, at story step 30 (outside every
// chapter: the scenario builds no thread), with these parameters besides (they win).
inline std::map<std::string, std::string> restoredOutsideStory(const std::map<std::string, std::string>& more = {}) {
  std::map<std::string, std::string> setup = {{"opt.game_state", "100"},
                                              {"var.cur_loc", "1"},
                                              {"var.cur_room", "1"},
                                              {"var.game_progress", "30"},
                                              {"opt.load_from_save", "1"}};
  for (const auto& p : more) setup[p.first] = p.second;
  return setup;
}

// The saved slot `slot` holding one `item`, ready to use: the game brings it back at its start.
inline void savedSlot(std::map<std::string, std::string>& setup, int slot, int item) {
  const std::string var = "var.item_" + std::string(slot < 10 ? "0" : "") + std::to_string(slot);
  setup[var + "_id"] = std::to_string(item);
  setup[var + "_num"] = "1";
  setup[var + "_ready_to_use"] = "1";
}

}  // namespace panel

// What the panel tests read of the game interface's pointer and inventory slots, through the
// panel read-outs (sc-hdr/readout/Panel.h).
#pragma once

#include "sc-hdr/readout/Panel.h"

#include <array>
#include <optional>
#include <stdexcept>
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

}  // namespace panel

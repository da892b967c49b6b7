// Read-outs of the game interface's inventory beside those of Inventory.h: the light a
// collecting item's slot blinks with once, the material passes a slot's picture shows, the
// side the panel's top row keeps to, what the hint asks of an item on the panel, and the
// pointer as the panel tracks it for taking items. Each looks the scene object up by name
// and answers the stated value when the object is missing or runs another script. No script
// class is declared here.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace readout {

// The light of one inventory slot (0 to 9): its state (0 dark, 1 rising, 2 full, 3
// falling), the seconds it still waits before it rises (dark) or falls (full), and its level
// (0 to 1).
struct SlotLight {
  int state = 0;
  float wait = 0;
  float level = 0;
};
// None without the game interface or for a slot outside 0 to 9.
std::optional<SlotLight> slotLight(int slot, const std::string& object = "00_game_interface");

// The material pass each of the slot's picture passes shows, in their order (as many as
// the picture has); empty without the game interface or for a slot outside 0 to 9.
std::vector<int> slotPasses(int slot, const std::string& object = "00_game_interface");

// The side the top row of collecting items keeps to: 1 from the left edge, 2 up to the
// right edge (the right-aligned rooms); -1 without the game interface.
int topRowAlign(const std::string& object = "00_game_interface");

// The hint's two questions about an item, as the game interface answers them from its
// slots: whether the item is not waiting on the panel unready (true also when it is not
// there), and whether it is there ready to use; none without the game interface.
struct HintItem {
  bool notWaiting = true;
  bool ready = false;
};
std::optional<HintItem> hintItem(int item, const std::string& object = "00_game_interface");

// The pointer where the game interface last read it (window fractions) and the seconds
// left of a press's grace (a press let go within it is a click that carries the item);
// none without the game interface.
struct PanelPress {
  float x = 0, y = 0;
  float grace = 0;
};
std::optional<PanelPress> panelPress(const std::string& object = "00_game_interface");

}  // namespace readout

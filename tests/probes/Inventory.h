// Read-outs of the game interface's inventory for the tests where the slot variables, the
// overlays and the log do not tell it: what a slot holds and where its button stands, its
// counter, and the clocks of the panel. Each looks the scene object up by name and answers
// the stated value when the object is missing or runs another script. No script class is
// declared here.
#pragma once

#include "probes/Panel.h"

#include <optional>
#include <string>

namespace readout {

// How a slot's picture flies home: not at all, back after it was let go (with its bounce),
// or silently (an item used up).
enum class ItemFlight { kNone, kBack, kSilent, kOther };

// One inventory slot (0 to 9) of the game interface: whether it is taken (a removed item
// keeps it while it fades), its item, whether the item is ready to use, how many material
// passes its picture shows, where the slot's button stands on the panel and where it
// heads for (window fractions), and its counter: hidden or not, and the count it shows.
// Then the item's picture: where it is drawn, the rectangle that takes the pointer, how far
// it has grown under the pointer (0 to 1), and its flight home: its kind, its time (0 to
// 1) and where it started.
struct InventorySlot {
  int occupied = 0;
  int itemId = 0;
  int ready = 0;
  int passCount = 0;
  float x = 0, y = 0;
  float targetX = 0, targetY = 0;
  bool counterHidden = true;
  int counterCount = 0;
  float pictureX = 0, pictureY = 0;
  float hitX = 0, hitY = 0, hitWidth = 0, hitHeight = 0;
  float hover = 0;
  ItemFlight flight = ItemFlight::kNone;
  float flightTime = 0;
  float flightStartX = 0, flightStartY = 0;
};
// None without the game interface or for a slot outside 0 to 9.
std::optional<InventorySlot> inventorySlot(int slot, const std::string& object = "00_game_interface");

// The pointer as the panel holds it: `readout::panelPointer` of Panel.h.

// How many of the two pick flights (a found object's particle flying to its slot) are in
// the air; -1 without the game interface.
int pickFlightsFlying(const std::string& object = "00_game_interface");

// One of the two pick flights (0 or 1): whether it is in the air, how far it has come (0 to
// 1), and whether the bursts where it started and where it landed still go off; none
// without the game interface or for another index.
struct PickFlight {
  bool flying = false;
  float time = 0;
  bool startBurst = false, landingBurst = false;
};
std::optional<PickFlight> pickFlight(int index, const std::string& object = "00_game_interface");

// The seconds left before the panel chooses its caption again (it does so once a second);
// NaN without the game interface.
float panelCaptionCountdown(const std::string& object = "00_game_interface");

// The frame time of the game interface's last tick: 0 before its first; NaN without it.
float gameInterfaceFrameTime(const std::string& object = "00_game_interface");

}  // namespace readout

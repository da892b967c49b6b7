// Read-outs of the game interface's panel menus (00_ginterface.sc on "00_game_interface") for
// the tests where the overlays, variables and the log do not tell it: the hint button's
// charge, where a button takes the pointer and how far its hover has come, the menu shown
// last with the back button's pulse and sweep, and the counters under the inventory slots.
// Each looks the object up by name and answers none when it is missing or runs another
// script, or for a menu, button or counter it does not have. No script class is declared
// here.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace readout {

// The hint button's charge (0 to 1; a press starts the hint only when it is full) and whether
// a hint runs, from its press to its end. (Panel.h's panelPointer tells them too, but
// Inventory.h's panelPointer has the same name and arguments: a program that calls one of
// them beside other read-outs of their two files does not link.)
struct PanelHintButton {
  float charge = 0;
  bool hintRuns = false;
};
std::optional<PanelHintButton> panelHintButton(const std::string& object = "00_game_interface");

// A button's hover: none, its highlight fading in, on, fading out.
enum class PanelHover { kIdle, kFadingIn, kOn, kFadingOut, kOther };

// Button `button` of menu `menu`: the rectangle the pointer hovers it in (screen fractions, x
// then y; a size of 0 is never hovered, and a slot button is hovered in the inner square of
// its picture instead), whether it lights a highlight of its own (else its hover fades its
// picture) and its hover.
struct PanelButtonOver {
  std::array<float, 2> position{};
  std::array<float, 2> size{};
  bool ownHighlight = true;
  PanelHover hover = PanelHover::kIdle;
};
std::optional<PanelButtonOver> panelButtonOver(int menu, int button, const std::string& object = "00_game_interface");

// The menu shown last (-1 hides it), and the back button's pulse, which runs from 0 up to its
// end after the button has come in, and its sweep in a puzzle room, which counts the seconds
// down to 0 before the button takes presses.
struct PanelBackButton {
  int lastShownMenu = 0;
  float pulsePhase = 0;
  float pulseEnd = 0;
  float sweepSeconds = 0;
};
std::optional<PanelBackButton> panelBackButton(const std::string& object = "00_game_interface");

// The counter under inventory slot `counter` (0 to 9): hidden, fading in, shown or fading
// off; its alpha (0 to 1) and the count it shows (0 once hidden); and the x its number is
// placed at for its count (screen fractions) beside the two it chooses from, for counts of
// 10 and more and for counts below.
enum class PanelCounterState { kHidden, kFadingIn, kShown, kOff, kOther };
struct PanelCounter {
  PanelCounterState state = PanelCounterState::kHidden;
  float alpha = 0;
  int count = 0;
  float x = 0;
  float wideX = 0;
  float narrowX = 0;
};
std::optional<PanelCounter> panelCounter(int counter, const std::string& object = "00_game_interface");

}  // namespace readout

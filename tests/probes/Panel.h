// Read-outs of the game interface's panel (00_ginterface.sc on "00_game_interface") for the
// tests where the overlays, variables and the log do not tell it: its tick, the close-up
// and the answer it waits for, the item on the pointer, the hint's state, the inventory's
// slots and the buttons of its menus. Each looks the object up by name and answers none
// when it is missing or runs another script. No script class is declared here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace readout {

// The tick: its timer on the interface's object (0 when none runs), the length of the last
// tick in seconds (0 before the first) and the caption timer, which counts a second down.
struct PanelTick {
  int timer = 0;
  float frameSeconds = 0;
  float captionTimer = 0;
};
std::optional<PanelTick> panelTick(const std::string& object = "00_game_interface");

// The close-up zone the player is in and the one before it (object handles, 0 none), and
// the answer the interface waits for: from which object (-1 none), the first value and
// how many values answer.
struct PanelWait {
  int closeUp = 0;
  int prevCloseUp = 0;
  int awaitedObject = -1;
  int awaitedValue = 0;
  int answerCount = 0;
};
std::optional<PanelWait> panelWait(const std::string& object = "00_game_interface");

// How the pointer holds its item: taken by a press, dragged with the button down, or
// carried after a click.
enum class PointerHold { kNone, kTaken, kDragged, kCarried, kOther };
// The item on the pointer and the one the threads hear with the next notify (0 none), the
// hint's state (0 idle) and charge (0 to 1), and how the pointer holds its item.
struct PanelPointer {
  int item = 0;
  int lastItem = 0;
  int hintState = 0;
  float hintCharge = 0;
  PointerHold hold = PointerHold::kNone;
};
std::optional<PanelPointer> panelPointer(const std::string& object = "00_game_interface");

// The hint: its charge's rate per second of charging and the light of the full charge
// (0 to 1), the glow of the pointer's particles, the flight's start and end (game-clock
// milliseconds), the object it flies to (a handle, 0 none) and where its icon stands and
// how big it is (screen fractions); none without the interface.
struct PanelHint {
  float rate = 0;
  float light = 0;
  float glow = 0;
  int startTime = 0;
  int endTime = 0;
  int target = 0;
  std::array<float, 2> iconPosition{};
  std::array<float, 2> iconSize{};
};
std::optional<PanelHint> panelHint(const std::string& object = "00_game_interface");

// Where one of the panel's pictures stands now, and the rectangle that takes its presses
// (screen fractions, x then y).
struct PanelPicture {
  std::array<float, 2> position{};
  std::array<float, 2> hitPosition{};
  std::array<float, 2> hitSize{};
};

// One inventory slot: the item it holds, whether it is taken, ready to use, the passes of
// its picture and the picture; empty without the interface.
struct PanelSlot {
  int itemId = 0;
  int occupied = 0;
  int ready = 0;
  int passCount = 0;
  PanelPicture picture;
};
std::vector<PanelSlot> panelSlots(const std::string& object = "00_game_interface");

// One button of menu `menu` (0 the panel, 1 the back button ...): its picture and whether
// it is disabled; empty without the interface or for a menu it does not have.
struct PanelButton {
  PanelPicture picture;
  int disabled = 0;
};
std::vector<PanelButton> panelMenuButtons(int menu, const std::string& object = "00_game_interface");

// The state of menu `menu`: hidden, sliding in, shown, sliding out; kNone without the
// interface or for a menu it does not have.
enum class PanelMenuState { kHidden, kShowing, kShown, kHiding, kNone };
PanelMenuState panelMenuState(int menu, const std::string& object = "00_game_interface");

// The chapter skip's key state under cheats (0 up; 1, 2 the press; 3 the release); -1
// without the interface.
int panelChapterSkipKey(const std::string& object = "00_game_interface");

// What the interface makes of the room the game variables name, as it asks itself each time
// (each question logs its "IS MINI GAME" line): the puzzle's number there (0 none), whether
// it wants its back button (1) or not (0), and whether a dialog's skip button is shown (1)
// or not (0); -1 without the interface.
int panelPuzzle(const std::string& object = "00_game_interface");
int panelWantsBackButton(const std::string& object = "00_game_interface");
int panelSkipsDialog(int dialog, const std::string& object = "00_game_interface");

}  // namespace readout

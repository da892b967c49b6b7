// Calls into the scripts for the few cases that no input of the game reaches, so that their
// tests need no script's header: entry points of the game interface that nothing in the game
// calls with these arguments or at this moment, the dialog player's after-camera on a dialog
// without a camera step, and the ropes board's rope stretched over no length. Each looks its
// scene object up by name (probes/Lookup.h) and does nothing, answering false or the stated
// value, when the object is missing or runs another script. The game itself calls none of
// them; every other case of these scripts is played through notifies, clicks and saves.
#pragma once

#include "objects/ObjectRef.h"
#include "services/ScriptTypes.h"

#include <string>
#include <vector>

namespace unreached {

// --- The game interface ("00_game_interface") ---

// Adds an item to the first free slot in the middle of a game, as only a loaded game's start
// does for a ready one (and then puts it at rest at once): `pickNum` objects to find, ready
// to use or not. The slot, or -1 when the item is held already or all slots are full; -2
// without the game interface.
int addItem(int item, int pickNum, int ready, const std::string& object = "00_game_interface");
// Makes a held item ready to use, as the last find of its pick task does.
bool makeItemUsable(int item, const std::string& object = "00_game_interface");
// How many slots hold an item; -1 without the game interface.
int itemCount(const std::string& object = "00_game_interface");
// Hides a panel menu; -1 hides the menu shown last.
bool hideMenu(int menu, const std::string& object = "00_game_interface");
// Updates the counter under one slot from the pick task of its item (any index: the
// interface's own check of it).
bool updateCounter(int slot, const std::string& object = "00_game_interface");
// Starts thread `thread` (its index) again, as the game's start starts each thread once.
bool startThread(int thread, const std::string& object = "00_game_interface");
// Starts a pick flight from (x1, y1) to (x2, y2) (window fractions) toward `slot`, and ticks
// the flights by `seconds`.
bool startPickFlight(float x1, float y1, float x2, float y2, int slot, const std::string& object = "00_game_interface");
bool tickPickFlights(float seconds, const std::string& object = "00_game_interface");
// Disables or enables the inventory; makes the panel take clicks or not.
bool disableInventory(int disable, const std::string& object = "00_game_interface");
bool setPanelActive(int active, const std::string& object = "00_game_interface");

// One record of the item previews' table, which nothing in the game fills: the render
// texture, the material the object is drawn in, the object, its turn (w, x, y, z), its swing
// and its sub-entity count; `rendered` says whether the record has been drawn.
struct Preview {
  std::string texture;
  std::string material;
  OBJECT_HANDLE object = 0;
  float orientation[4] = {1, 0, 0, 0};
  float swing = 0;
  int subEntityCount = 0;
  int rendered = 0;
};
// Fills the previews' table with these records (an empty list empties it).
bool setPreviews(const std::vector<Preview>& previews, const std::string& object = "00_game_interface");
// The table as the interface holds it now; empty without the game interface.
std::vector<Preview> previews(const std::string& object = "00_game_interface");

// --- The dialog player ("02_dialogs") ---

// Sets the camera that the dialog playing now ends on.
bool setDialogAfterCamera(int camera, const std::string& object = "02_dialogs");

// --- The ropes board ("01_17_base") ---

// Stretches rope `rope` (its index: 10 is the rope in hand) between two board points.
bool stretchRope(int rope, vec3 from, vec3 to, const std::string& object = "01_17_base");

}  // namespace unreached

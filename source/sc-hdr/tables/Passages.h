// The passage zones: for each zone's script, the walk mesh of its room, the point the hero
// walks to and his heading there, the room it leads to, the steps after the camera move,
// the tutorial number sent last, and the gate that an item opens, if any.
#pragma once

// A passage that an item opens: shut until the item is used on it, open for good once its
// variable is 1 (saved with the profile; the blocker's look at creation follows it).
struct PassageGate {
  const char* variable;  // 1 once opened
  int item;              // the item that opens it
  const char* shownOnOpen;   // shown by the opening, hidden at creation while shut; or null
  const char* hiddenOnOpen;  // hidden by the opening, hidden at creation once open; or null
  // The shut answer to a click without the item, in this order (0 or null: none): a sound
  // to "00_movies", a comment, a number to "00_game_interface", 100 to a relay that
  // reports the click to the scenario, and a variable set to 1.
  int shutSound;
  int shutComment;
  int shutTold;
  const char* shutRelay;
  const char* clickedVariable;
  int openSound;  // to "00_movies" when the item opens it, before the walk; 0: none
  // The opening, on the arrival while the variable is 0, in this order after the blocker's
  // look: 100 to a relay that takes the used item away (no sender), the variable := 1, a
  // number to "00_game_interface", a sound to "00_movies" (0 or null: none).
  const char* usedRelay;
  int openedTold;
  int openedSound;
};

struct PassageRow {
  const char* script;    // the zone's script file
  const char* walkMesh;  // the walk-mesh object of the zone's room
  float x, y, z;         // where the hero walks
  float turn;            // his heading at the end (degrees about z)
  int room;              // the room it leads to (camera 01 there)
  const char* reached;   // the variable set to 1 after the camera move, or null
  int tutorial;          // sent to "00_tutorial" once the move is on, 0 for none
  bool heroNotify;       // the arrival runs through the zone's own notify with the hero
  const PassageGate* gate = nullptr;
  // An item in hand gets a random comment and the hero stays; otherwise a plain passage lets
  // him through whatever he holds, and an open gate ignores a click with an item.
  bool randomWhenHeld = false;
  bool finalTurn = true;  // the hero turns to `turn` at the end of the walk
};

extern const PassageRow kPassages[];

// The row of a passage script's file; throws std::out_of_range for any other name.
const PassageRow& passageRow(const char* script);

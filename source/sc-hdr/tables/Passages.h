// The passage zones of location 1: for each zone's script, the walk mesh of its room, the
// point the hero walks to and his heading there, the room it leads to, the guard that may
// keep it shut, the steps after the camera move and the tutorial number sent last.
#pragma once

// What decides whether a passage lets the hero through, and what it says when it does not.
enum class PassageGuard {
  Open,      // always open, whatever hangs on the pointer
  BackDoor,  // shut while the story waits in room 02 ("item118" and the progress)
  Chest,     // the locked chest: open once opened, or with the chest's key in hand
  Office,    // open after progress 21, with a comment for each earlier step
  Stairs,    // open after progress 5; inert from 22 to 25
};

struct PassageRow {
  const char* script;    // the zone's script file
  const char* walkMesh;  // the walk-mesh object of the zone's room
  float x, y, z;         // where the hero walks
  float turn;            // his heading at the end (degrees about z)
  int room;              // the room it leads to (camera 01 there)
  PassageGuard guard;
  const char* reached;   // the variable set to 1 after the camera move, or null
  int tutorial;          // sent to "00_tutorial" once the move is on, 0 for none
  bool heroNotify;       // the arrival runs through the zone's own notify with the hero
};

extern const PassageRow kPassages[7];

// The row of a passage script's file; throws std::out_of_range for any other name.
const PassageRow& passageRow(const char* script);

// The take and look zones: for each zone's script, what a click does before the zone
// reports it (the play threads decide what the click means for the current task): the
// story step it waits for, the turn of the hero, the objects it hides, the variable it
// sets, and whom it reports to.
#pragma once

struct TakeZoneRow {
  const char* script;     // the zone's script file
  bool turn;              // the hero turns on the spot, then the zone acts (turn-and-act)
  const char* turnTo;     // the object he turns to; null: the zone itself
  bool heroNotify;        // the action runs through the zone's own notify with the hero
  int progressAbove;      // the click counts only above this "game_progress"; -1: always
  int earlyComment;       // the comment at or below that progress, 0 for none
  bool emptyHands;        // with an item in hand a click does nothing
  const char* hide[3];    // the objects the action hides (the highlight, the object and its zone)
  const char* taken;      // the variable the action sets to 1, or null
  const char* relay;      // the action sends 101 to this relay, which reports the object;
                          // null: the zone reports itself with 777 to "00_game_interface"
};

extern const TakeZoneRow kTakeZones[13];

// The row of a take zone's file; throws std::out_of_range for any other name.
const TakeZoneRow& takeZoneRow(const char* script);

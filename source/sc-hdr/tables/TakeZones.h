// The take and look zones: for each zone's script, what a click does before the zone
// reports it (the play threads decide what the click means for the current task): the
// story step it waits for, the turn of the hero, the objects it hides, the variable it
// sets, and whom it reports to.
#pragma once

// A zone of one step of the story: it counts only at that "game_progress", which alone
// lights its cursor, and its action answers the scenario's waiting task with 151.
struct StoryStep {
  int at;                // the "game_progress" of its step; -1: the zone is none
  int item;              // the item the click needs, 0 an empty hand
  bool commentOthers;    // another item gets a random comment (at any step); else nothing
  int emptyComment;      // the comment for an empty hand when the zone needs an item, 0 none
  bool once;             // hidden from its creation on once `taken` is 1; a click counts only while it is 0
  const char* walkMesh;  // the hero walks over it before the answer (looked up at the creation); null: none
  float walkTo[3];
  float angle;  // his final turn, degrees about z
};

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
  StoryStep story = {-1, 0, false, 0, false, nullptr, {0, 0, 0}, 0};
};

extern const TakeZoneRow kTakeZones[];

// The row of a take zone's file; throws std::out_of_range for any other name.
const TakeZoneRow& takeZoneRow(const char* script);

// The take and look zones of location 1: for each zone's script, what a click does before
// the zone reports it with 777 to "00_game_interface" (the play threads decide what the
// click means for the current task).
#pragma once

struct TakeZoneRow {
  const char* script;     // the zone's script file
  bool turn;              // the hero turns on the spot towards the zone
  bool heroNotify;        // the report runs through the zone's own notify with the hero
  int progressAbove;      // the click counts only above this "game_progress"; -1: always
  int earlyComment;       // the comment at or below that progress, 0 for none
  const char* highlight;  // the highlight object hidden on the click, or null
  bool numbered;          // the zone's "num" names the taken disk ("01_16_disk_%02d")
};

extern const TakeZoneRow kTakeZones[6];

// The row of a take zone's file; throws std::out_of_range for any other name.
const TakeZoneRow& takeZoneRow(const char* script);

// The reveal zones: for each zone's script, the object that slides, its
// start and end, what a click sends and in which order, the zone shown at the end of the
// slide and the game variable that keeps the object moved.
#pragma once

// One step of a click, in the row's order.
enum class RevealStep {
  Sound,     // the row's sound to "00_movies"
  HideSelf,  // the zone hides itself
  Tutorial,  // 151 to "00_tutorial"
};

struct RevealZoneRow {
  const char* script;  // the zone's script file
  const char* object;  // the object that slides
  float start[3];
  float end[3];
  RevealStep order[3];
  int sound;
  const char* revealed;  // the zone shown when the slide ends
  const char* variable;  // set to 1 when the slide ends; 1 puts the object at its end at creation
};

extern const RevealZoneRow kRevealZones[];

// The row of a reveal zone's file; throws std::out_of_range for any other name.
const RevealZoneRow& revealZoneRow(const char* script);

// The depth switches: for each switch's script, the room it works in, how often it looks
// at the hero, and its lines: where the hero stands against a line of the floor decides
// the render queue group (the drawing order) of the line's objects.
#pragma once

// An object of a line and its group on each side.
struct DepthObject {
  const char* name;  // null: no object
  int groupBeyond;   // while the hero is beyond the line
  int groupBefore;   // while he is before it
};

struct DepthLine {
  char axis;         // 'x' or 'y' of the hero's node position
  float threshold;
  bool strict;       // beyond means above the threshold; otherwise at or above it
  bool startBeyond;  // the side taken for given at creation: nothing is set until he stands on the other
  DepthObject objects[3];
};

struct DepthSwitchRow {
  const char* script;  // the switch's script file
  int room;            // "cur_room" in which it looks; elsewhere the groups stay as they are
  int intervalMs;      // its endless timer
  bool anyTimer;       // every timer message counts as its tick, not only its own timer's
  DepthLine lines[2];  // unused lines have no objects
  // The first tick in its room sets the groups of the side the hero stands on, crossing or
  // not; otherwise the scene's groups stay until he first crosses a line.
  bool setOnFirstTick = false;
};

extern const DepthSwitchRow kDepthSwitches[];

// The row of a depth switch's script file; throws std::out_of_range for any other name.
const DepthSwitchRow& depthSwitchRow(const char* script);

// The scenario runner: plays a location's scenario table (tables/Scenario.h) through the
// adders of the game interface: the chapter that the story's progress chooses, its steps
// and its play threads.
#pragma once

#include "sc-hdr/tables/Scenario.h"

#include <string>

class Script_00_ginterface;

namespace scenario {

// The active zone of an object: "az_" after the location and room prefix ("01_03_keychest"
// gives "01_03_az_keychest"), the prefix being the name up to its second '_'.
std::string zoneName(const char* object);

// The chapter that "game_progress" value chooses, null for none.
const Chapter* chooseChapter(const Scenario& s, int progress);

// Plays the table through the adders of the game interface gi.
void runScenario(Script_00_ginterface& gi, const Scenario& s);

}  // namespace scenario

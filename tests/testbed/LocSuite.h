// The start of the game on a location of the game folder for a suite of tests: a suite
// names its set-up variables, its stand-ins and any nodes of its own.
#pragma once

#include "TestSupport.h"

#include <map>
#include <string>
#include <vector>

namespace tb {

// Starts the game on the location that the variables name ("var.cur_loc"; see
// loc1StartVars and locStartVars) in the program's scratch folder `tag`, with stand-ins of
// these names and the further nodes, and plays three frames; returns the folder. A second
// call with the same tag starts nothing and returns the same folder.
kt::TempDir& startLocationSuite(const std::string& tag, const std::map<std::string, std::string>& vars,
                                const std::vector<std::string>& standIns = {}, const std::string& nodes = "");

}  // namespace tb

// Location 5's replay as the tests see it: the start where location 4's second ride leaves
// the story, and the dialogs of a log in their order.
#pragma once

#include "GameRunner.h"
#include "Loc1Menu.h"
#include "LocStart.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace loc5 {

// Location 5 at story step 60 in room 01, a new game's state (the scenario shows and hides
// its pieces), the ready profile's name as the front end set it, and the items of location 4
// that its second ride leaves collected.
inline std::map<std::string, std::string> chapterStartVars() {
  std::map<std::string, std::string> vars = tb::locStartVars(5, 1, 60, "100");
  vars["opt.load_from_save"] = "0";
  vars["var.name"] = tb::kReadyProfileName;
  for (const char* item : {"item142", "item143", "item144"}) vars[std::string("var.") + item] = "1";
  return vars;
}

// The lines every start of the location logs that are not faults: the tutorial looks up
// location 1's plate and papers wherever it is created, and the zones' fixture keeps a zone
// that names no engine (for the engine zone's own test).
inline const std::vector<std::string> kExpectedLookups = {
    "Can't find object [01_03_az_plate] by name!", "Can't find object [01_05_az_papers] by name!",
    "[05_05_az_engine_x]: engine_index 7 is not an engine (1 to 5), the zone does nothing"};

// The dialogs that the dialog player started, in their order ("\n-------dialog %d\n").
inline std::vector<int> dialogsIn(const std::string& log) {
  std::vector<int> dialogs;
  const std::string head = "\n-------dialog ";
  for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1))
    dialogs.push_back(std::atoi(log.c_str() + at + head.size()));
  return dialogs;
}

}  // namespace loc5

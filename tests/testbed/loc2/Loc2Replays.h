// Location 2's replays as the tests see them: the start where a chapter begins and the
// lookups its log may hold; the deals and the play to the end are every chapter's
// (ChapterReplays.h).
#pragma once

#include "ChapterReplays.h"
#include "GameRunner.h"
#include "Loc1Menu.h"
#include "LocStart.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace loc2 {

using Runner = tb::GameRunner;

using tb::dealProblem;
using tb::dealsOf;
using tb::framesFor;
using tb::kTutorialLookups;
using tb::layoutText;
using tb::playToTheEnd;

// Location 2 at story step `progress` in room 01, a new game's state (the scenario shows and
// hides its pieces), the ready profile's name as the front end set it.
inline std::map<std::string, std::string> chapterStartVars(int progress) {
  std::map<std::string, std::string> vars = tb::locStartVars(2, 1, progress, "100");
  vars["opt.load_from_save"] = "0";
  vars["var.name"] = tb::kReadyProfileName;
  return vars;
}

// Location 2 as its first chapter leaves it for the second: story step 80 and what the
// first chapter set that the second relies on (the game's chapter skip sets the same).
inline std::map<std::string, std::string> chapter2StartVars() {
  std::map<std::string, std::string> vars = chapterStartVars(80);
  for (const char* v : {"02_01_kust", "02_01_barrel", "02_01_az_to05", "02_09_sunduk", "02_06_az_kamin_helm",
                        "02_06_az_kamin_wing", "02_06_az_kamin_root", "02_06_az_kamin_bottle", "02_06_az_kamin_flower",
                        "02_08_az_bottle_03", "02_08_az_flower_05"})
    vars[std::string("var.") + v] = "1";
  vars["var.02_01_crane"] = "4";
  vars["var.02_01_raven"] = "2";
  vars["var.02_06_dad"] = "2";
  vars["var.02_06_az_kamin_ingr"] = "4";
  return vars;
}

}  // namespace loc2

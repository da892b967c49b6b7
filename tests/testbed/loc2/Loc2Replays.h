// Location 2's replays as the tests see them: the start where a chapter begins, the deals
// that the kit wrote each replay for (checked against what the boards dealt before the
// replay goes on), and a replay played until it ends or falls out of step.
#pragma once

#include "GameRunner.h"
#include "Loc1Menu.h"
#include "LocStart.h"
#include "ReplayPlay.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace loc2 {

using Runner = tb::GameRunner;

using tb::framesFor;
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

// The tutorial looks up location 1's plate and papers wherever it is created; elsewhere they
// are missing.
inline const std::vector<std::string> kTutorialLookups = {"Can't find object [01_03_az_plate] by name!",
                                                          "Can't find object [01_05_az_papers] by name!"};

// The deals of the kit's "<replay>.deals": board object, then its layout, a board a line.
inline std::map<std::string, std::vector<int>> dealsOf(const std::string& replay) {
  std::map<std::string, std::vector<int>> deals;
  std::istringstream in(kt::readFile(std::string(KRO_BINARY_DIR) + "/loc1/" + replay + ".deals"));
  for (std::string line; std::getline(in, line);) {
    std::istringstream row(line);
    std::string board;
    row >> board;
    for (int n; row >> n;) deals[board].push_back(n);
  }
  return deals;
}

inline std::string layoutText(const std::vector<int>& layout) {
  std::string s;
  for (int n : layout) s += (s.empty() ? "" : " ") + std::to_string(n);
  return s;
}

// Empty when `board` dealt `dealt` as the replay expects; otherwise the board's name and both
// layouts.
inline std::string dealProblem(const std::string& board, const std::vector<int>& expected,
                               const std::vector<int>& dealt) {
  if (dealt == expected) return "";
  return board + " dealt " + layoutText(dealt) + ", the replay was written for " + layoutText(expected);
}

}  // namespace loc2

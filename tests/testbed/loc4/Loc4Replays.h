// Location 4's chapter replays as the tests see them: the start where a chapter begins.
#pragma once

#include "ChapterReplays.h"
#include "GameRunner.h"
#include "Loc1Menu.h"
#include "LocStart.h"

#include <cstdlib>
#include <map>
#include <string>

namespace loc4 {

// Location 4 at story step `progress` in room 01, a new game's state (the scenario shows and
// hides its pieces), the ready profile's name as the front end set it.
inline std::map<std::string, std::string> chapterStartVars(int progress) {
  std::map<std::string, std::string> vars = tb::locStartVars(4, 1, progress, "100");
  vars["opt.load_from_save"] = "0";
  vars["var.name"] = tb::kReadyProfileName;
  return vars;
}

// The replay's frame length from KRO_REPLAY_FRAME_MS (milliseconds), when set.
inline void frameLengthFromEnvironment() {
  if (const char* ms = std::getenv("KRO_REPLAY_FRAME_MS"))
    tb::GameRunner::setFrameSeconds(std::strtof(ms, nullptr) / 1000);
}

}  // namespace loc4

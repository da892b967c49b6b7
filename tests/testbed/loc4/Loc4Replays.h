// Location 4's chapter replays as the tests see them: the start where a chapter begins.
#pragma once

#include "ChapterReplays.h"

#include <map>
#include <string>

namespace loc4 {

// Location 4 at story step `progress` in room 01, as a chapter starts.
inline std::map<std::string, std::string> chapterStartVars(int progress) { return tb::chapterStartVars(4, progress); }

using tb::frameLengthFromEnvironment;

}  // namespace loc4

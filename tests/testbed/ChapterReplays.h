// A chapter's replay as the tests see it, for every location: its start, the deals that the
// kit wrote a replay for (checked against what the boards dealt before the replay goes on),
// the dialogs it asked for, and the play to the end (ReplayPlay.h).
#pragma once

#include "GameRunner.h"
#include "Loc1Menu.h"
#include "LocStart.h"
#include "ReplayPlay.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/EventRecorder.h"
#include "input/InputManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tb {

// Location `location` at story step `progress` in room 01, a new game's state (the scenario
// shows and hides its pieces), the ready profile's name as the front end set it.
inline std::map<std::string, std::string> chapterStartVars(int location, int progress) {
  std::map<std::string, std::string> vars = locStartVars(location, 1, progress, "100");
  vars["opt.load_from_save"] = "0";
  vars["var.name"] = kReadyProfileName;
  return vars;
}

// The runner's frame length from KRO_REPLAY_FRAME_MS (milliseconds), when it is set.
inline void frameLengthFromEnvironment() {
  if (const char* ms = std::getenv("KRO_REPLAY_FRAME_MS")) GameRunner::setFrameSeconds(std::strtof(ms, nullptr) / 1000);
}

// The game started on the game folder in `dir` with the ready profile and the kit's
// `replay` played under -play, at the frame length that KRO_REPLAY_FRAME_MS gives
// (milliseconds) when it is set; false when the event player does not play.
inline ::testing::AssertionResult startChapterReplay(const std::string& dir, const std::string& replay,
                                                     const std::map<std::string, std::string>& vars) {
  frameLengthFromEnvironment();
  if (GameRunner::frameSeconds() <= 0) return ::testing::AssertionFailure() << "no frame length";
  std::cout << "frames of " << GameRunner::frameSeconds() * 1000 << " ms\n";
  readyProfile(dir);
  GameRunner::startPlaying("loc1", replay, dir, vars);
  if (!g_app.input->player || !g_app.input->player->playing())
    return ::testing::AssertionFailure() << "the event player does not play " << replay;
  return ::testing::AssertionSuccess();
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

// The dialogs that the dialog player was asked for ("\n-------dialog %d\n") in the log's
// order, those of `story` only (a chapter's comments come and go with the player's clicks).
inline std::vector<int> dialogsIn(const std::string& log, const std::vector<int>& story) {
  std::vector<int> got;
  const std::string head = "\n-------dialog ";
  for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1)) {
    const int id = std::atoi(log.c_str() + at + head.size());
    for (int s : story)
      if (s == id) got.push_back(id);
  }
  return got;
}

// The sounds of location `location` and the shared ones (6001 to 6010) that the log's
// sound player was asked to play and had none of: "\n playSound %d .. " without "play" as
// the next line (after the log's own prefix, "Kro-> " or the game binary's time), a file the
// kit does not write. Other locations' numbers and the dialog player's 9 name no sound of the
// location by design.
inline std::vector<int> missingSounds(const std::string& log, int location) {
  std::vector<int> missing;
  const std::string head = " playSound ";
  for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1)) {
    const int id = std::atoi(log.c_str() + at + head.size());
    if (id / 1000 != location && (id < 6001 || id > 6010)) continue;
    const size_t begin = log.find('\n', at);
    if (begin == std::string::npos) break;
    std::string next = log.substr(begin + 1, log.find('\n', begin + 1) - begin - 1);
    while (!next.empty() && std::isspace(static_cast<unsigned char>(next.back()))) next.pop_back();
    const bool played = next == "play" || (next.size() > 4 && next.compare(next.size() - 5, 5, " play") == 0);
    if (!played && std::find(missing.begin(), missing.end(), id) == missing.end()) missing.push_back(id);
  }
  return missing;
}

}  // namespace tb

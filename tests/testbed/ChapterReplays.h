// A chapter's replay as the tests see it, for every location: the frames that a stretch of
// game clock takes at the run's frame length, the deals that the kit wrote a replay for
// (checked against what the boards dealt before the replay goes on), and the replay played
// until it ends or falls out of step.
#pragma once

#include "GameRunner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tb {

// The frames that `seconds` of game clock take at the run's frame length.
inline int framesFor(float seconds) { return static_cast<int>(seconds / GameRunner::frameSeconds()) + 1; }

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

// The last `lines` lines of a log.
inline std::string logTail(const std::string& log, int lines) {
  size_t from = log.size();
  for (int n = 0; n <= lines && from != std::string::npos && from > 0; ++n) from = log.rfind('\n', from - 1);
  return from == std::string::npos ? log : log.substr(from + 1);
}

// The replay played to its end; false at once, with the event player's line, when it could
// not find an object, or when `maxSeconds` of game clock pass.
inline ::testing::AssertionResult playToTheEnd(float maxSeconds) {
  const std::string giveUp = "Event player gives up";
  const bool ended = GameRunner::framesUntil(
      [&] { return GameRunner::replayDone() || GameRunner::log().find(giveUp) != std::string::npos; },
      framesFor(maxSeconds));
  const std::string log = GameRunner::log();
  const size_t at = log.find(giveUp);
  if (at != std::string::npos) {
    auto lineAt = [&](size_t where) {
      const size_t from = log.rfind('\n', where);
      return log.substr(from + 1, log.find('\n', where) - from - 1);
    };
    // The player's last try says what lay under the pointer instead.
    const size_t lastTry = log.rfind("Event player can't found", at);
    return ::testing::AssertionFailure() << "the replay fell out of step: " << lineAt(at) << " in room "
                                         << GameRunner::var("cur_room")
                                         << (lastTry == std::string::npos ? "" : " (" + lineAt(lastTry) + ")")
                                         << "\nthe log's tail:\n"
                                         << logTail(log, 40);
  }
  if (!ended)
    return ::testing::AssertionFailure() << "the replay did not end in " << maxSeconds << " s\nthe log's tail:\n"
                                         << logTail(log, 40);
  return ::testing::AssertionSuccess();
}

}  // namespace tb

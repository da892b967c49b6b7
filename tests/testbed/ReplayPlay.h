// A kit's replay as the tests play it in the runner: the frames that so much game clock takes
// at the run's frame length, and the replay played until it ends or falls out of step (with
// the log's tail).
#pragma once

#include "GameRunner.h"

#include <gtest/gtest.h>

#include <string>

namespace tb {

// The frames that `seconds` of game clock take at the run's frame length.
inline int framesFor(float seconds) { return static_cast<int>(seconds / GameRunner::frameSeconds()) + 1; }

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
  LogFind gaveUp(giveUp);
  const bool ended =
      GameRunner::framesUntil([&] { return GameRunner::replayDone() || gaveUp(); }, framesFor(maxSeconds));
  const std::string& log = GameRunner::log();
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

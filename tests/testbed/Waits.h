// A wait of a test on the game, bounded by game clock: it steps the game (a frame, or the
// test's own step, such as a click) until what it waits for holds, and fails with what it
// waited for and what it saw when the time is up.
#pragma once

#include "GameRunner.h"
#include "app/GameApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tb {

// Runs `step` (one frame when none is given) until `done` holds, at most `maxMs` of game
// clock; never more steps than frames of that time, should the clock stand still. A step
// that fails fatally (an ASSERT inside it) ends the wait. `seen` tells what the game shows
// instead, for the failure.
inline ::testing::AssertionResult waitFor(const std::string& what, const std::function<bool()>& done, int maxMs,
                                          const std::function<std::string()>& seen,
                                          const std::function<void()>& step = {}) {
  const int start = g_frame.gameClock;
  const int maxSteps = static_cast<int>(static_cast<float>(maxMs) / 1000.0f / kFrameSeconds) + 1;
  for (int steps = 0; !done(); ++steps) {
    const int waited = g_frame.gameClock - start;
    if (waited >= maxMs || steps >= maxSteps || ::testing::Test::HasFatalFailure())
      return ::testing::AssertionFailure()
             << "waited " << waited << " ms of game clock (" << steps << " steps) for " << what << "; saw " << seen();
    if (step)
      step();
    else
      GameRunner::frame();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace tb

// The pointer over a zone and away again, read from the cursor switch's log lines: how often
// the normal cursor went off while the zone had the focus and on again when it lost it.
#pragma once

#include "GameRunner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tb {

struct CursorSwitches {
  int offOnFocus = -1;
  int onOnLeave = -1;
};

// `away` moves the pointer off every zone (and lets the frames run).
inline CursorSwitches hoverZone(const std::string& zone, const std::function<void()>& away) {
  away();
  const std::string log = GameRunner::log();
  const int off = occurrences(log, "\nMouse Cursor OFF "), on = occurrences(log, "\nMouse Cursor ON ");
  CursorSwitches s;
  if (!GameRunner::pointerOnto(zone)) {
    ADD_FAILURE() << "the pointer cannot reach " << zone;
    return s;
  }
  GameRunner::frames(2);
  s.offOnFocus = occurrences(GameRunner::log(), "\nMouse Cursor OFF ") - off;
  away();
  s.onOnLeave = occurrences(GameRunner::log(), "\nMouse Cursor ON ") - on;
  return s;
}

}  // namespace tb

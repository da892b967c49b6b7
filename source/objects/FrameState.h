// What the frame shares with the components below the application: the message queue
// that it delivers and the game clock that it advances.
#pragma once

#include "objects/MessageQueue.h"

#include <cstdint>

struct CFrameState {
  // Every post goes through postMessage; the frame delivers the queue.
  CMessageQueue messages;
  // The milliseconds of the frame being played, and the game clock: the sum of the
  // frame times since start, in milliseconds.
  std::int32_t frameTime = 0;
  std::int32_t gameClock = 0;
};

extern CFrameState g_frame;

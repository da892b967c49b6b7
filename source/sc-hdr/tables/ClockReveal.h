// What the clock zone of room 02 of location 3 shows when the scenario asks for the search
// of rooms 03 to 05: the mirror shards, the keys, the four covers and the click zones that
// go with them, in the order they are shown.
#pragma once

#include <cstddef>

extern const char* const kClockReveal[];
extern const std::size_t kClockRevealCount;

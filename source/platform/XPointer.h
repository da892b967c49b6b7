// Moving the system pointer.
#pragma once

namespace platform {

// Moves the pointer to pixel (x, y) of the window's client area; `display` is the X
// Display* and `window` the X window id the render window reports.
void warpPointer(void* display, unsigned long window, int x, int y);

}  // namespace platform

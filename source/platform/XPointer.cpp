/*
 * Moves the pointer with one Xlib request and flushes it, since Xlib otherwise buffers output.
 */
#include "platform/XPointer.h"

#include <X11/Xlib.h>

namespace platform {

void warpPointer(void* display, unsigned long window, int x, int y) {
  if (!display || !window) return;
  Display* dpy = static_cast<Display*>(display);
  XWarpPointer(dpy, None, window, 0, 0, 0, 0, x, y);
  XFlush(dpy);
}

}  // namespace platform

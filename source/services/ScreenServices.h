// Script services on the window, the mouse pointer and render targets: screen mode,
// cursor position and modes, viewport points before the camera, the loading screen's
// text, the video memory and render-to-texture targets.
#pragma once

#include "services/ScriptTypes.h"

#include <string>

struct ScreenServices {
  // Full screen always ends at 1024 x 768; the window takes the size that the
  // desktop's height gives. Every object then hears MSG_ACTIVATE.
  static void switchScreenMode(int fullScreen);
  static void getCursorPos(float& x, float& y);
  // -1 pointer off, 0 on, 1 normal cursor, 2 to 6 the second one (3 to 6 with the
  // cursor particle "cur_new_loc" emitting).
  static void setMouseCursor(int mode);
  // The point under viewport point (x, y) on the plane across the view `depth` beyond
  // the camera's node, in the camera's own space.
  static void screenToWorld(float x, float y, float depth, vec3& out);
  static void showLoadingText(float progress);
  static int getVideoMemory();
  // flags bit 0: updated every frame; bit 1: overlays drawn into it. bpp 24 or 32.
  static void _createRTT(const std::string& texture, int flags, const std::string& camera, int width, int height,
                         unsigned visibilityMask, int bitsPerPixel);
  static void updateRTT(const std::string& texture);
};

// Places the loading bar ("loadingWindow" / "LoadingTimeFrame2" / "LoadingTimeLine") at
// the fraction 0..1; does nothing when one of them is missing.
void setLoadingProgress(float fraction);

// The window size for a desktop of that height: 640 x 480 up to 600, 800 x 600 up to
// 800, 1024 x 768 above.
void chooseDefaultResolution(int desktopHeight, int& width, int& height);

/*
 * Decides from button edges and elapsed time when a carried piece is taken or dropped, and
 * computes a rope's angle.
 */
#include "sc-hdr/family/MinigameMath.h"

#include <algorithm>
#include <cmath>

namespace minigame {

bool PickDrop::offer(int piece) {
  if (droppedByClick) {
    // The click that dropped a piece takes none.
    droppedByClick = false;
    return false;
  }
  if (held != -1 || piece < 0) return false;
  held = piece;
  grace = kPickGrace;
  return true;
}

int PickDrop::tick(float dt, bool pressEdge, bool releaseEdge) {
  if (grace > 0.0f) grace -= dt;
  int dropped = -1;
  if (pressEdge && held != -1) {
    dropped = held;
    held = -1;
    // Makes `offer` refuse one piece; that refusal or the next release edge clears it.
    droppedByClick = true;
  }
  if (releaseEdge) {
    if (held != -1 && grace <= 0.0f) {
      dropped = held;
      held = -1;
    }
    droppedByClick = false;
  }
  return dropped;
}

// For (0, 1) the arc cosine gives 90 and the result is -90; for (1, 0) it gives 0 and the result
// is 180.
float ropeAngle(float dx, float dz) {
  const float length = std::sqrt(dx * dx + dz * dz);
  const float c = std::clamp(dx / length, -1.0f, 1.0f);
  const float a = std::acos(c) * 180.0f / 3.14159265f;
  const float s = dz > 0.0f ? a : -a;
  return s > 0.0f ? s - 180.0f : s + 180.0f;
}

}  // namespace minigame

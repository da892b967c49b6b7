// The signs board of room 14 of location 5: three rows of twelve slots, the spacing of
// the signs in a strip, and the bounds that keep a strip's first sign in the tray and on
// the board while dragged. Board units: x to the right, depth D = -z away from the player.
#pragma once

constexpr int kSignSlots = 36;
constexpr int kSignsInRow = 12;
constexpr int kSignKinds = 4;
constexpr int kLongestStrip = 4;

// Slot k (row r = k / 12, column c = k % 12): its picture at (x, 0, pictureZ), the sign's
// resting place (and the slot's back) at (x, 0, restZ).
constexpr float kSlotX0 = 332.0f;
constexpr float kSignSpacing = 30.0f;  // between slots, and between the signs of a strip
constexpr float kPictureZ0 = -180.0f;
constexpr float kRestZ0 = -216.0f;
constexpr float kRowStep = 78.0f;

// A loose sign's place at the start: x = x0 + random % xRange, z = z0 - random % zRange.
struct SignScatter {
  int x0, xRange, z0, zRange;
};
constexpr SignScatter kSignScatter{120, 690, -380, 200};

// Bounds of a strip's first sign for a strip of n signs: x from xLow to xHigh - 30 n.
struct StripBounds {
  float xLow, xHigh, dLow, dHigh;
};
constexpr StripBounds kTrayBounds{178.0f, 846.0f, 406.0f, 546.0f};
constexpr StripBounds kDragBounds{173.0f, 851.0f, 154.0f, 551.0f};

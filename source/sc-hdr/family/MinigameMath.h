// The arithmetic of the puzzle bases that needs no script: the pointer's board pixels, the
// pick-and-drop rule of the pieces that are carried and the turn of a rope between two
// points. Minigame.h (the bases' shared class) builds on it.
#pragma once

namespace minigame {

// The pointer's board pixels.
constexpr float kBoardWidth = 1024.0f;
constexpr float kBoardHeight = 768.0f;

// The grace after a take during which a release does not drop the piece (seconds).
constexpr float kPickGrace = 0.2f;

// The pick-and-drop rule of the puzzles whose pieces are carried: a take starts a short
// grace, so a quick click leaves the piece in hand and the next click drops it; the click
// that drops a piece never takes another.
struct PickDrop {
  int held = -1;                // the piece in hand, -1 for none
  float grace = 0.0f;           // seconds left before a release may drop the piece
  bool droppedByClick = false;  // this click has dropped a piece

  // A piece's button-down number has arrived: true when it was taken.
  bool offer(int piece);
  // One acting tick: the grace runs down, and an edge may drop the piece in hand. The
  // dropped piece, or -1.
  int tick(float dt, bool pressEdge, bool releaseEdge);
};

// The turn in degrees about the bones' third axis of a rope whose ends differ by
// d = p1 - p2 on the board; d must not be zero. The cosine is clamped to -1..1, so
// rounding never hands the engine a NaN.
float ropeAngle(float dx, float dz);

}  // namespace minigame

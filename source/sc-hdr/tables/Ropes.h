// The three layouts of the ropes board: the right pin each left pin must be joined to,
// the rope segments painted in each colour and the reel pictures.
#pragma once

// The board's pins: ten on the left, then ten on the right.
constexpr int kRopePins = 20;

struct RopeLayout {
  int solution[10];       // right pin number 1-10 for left pins 1-10
  int segments[3][2][6];  // colour 1-3, side L/R: segment numbers 1-5, ended by 0
  int reels[2][10];       // side L/R: reel picture number 1-10 for reels 1-10
};

extern const RopeLayout kRopeLayouts[];

// The deal of location 5's signs board when its replay ("05_signs.game.env") starts the
// location: the base deals the board when it is made, from the play stream that a replay
// fixes. Each strip's first sign (0-35), its size and where its first sign lies in the tray
// (board units). The kit writes the replay from it; the replay's tests check that the board
// dealt it.
#pragma once

namespace signs_deal {

struct DealtStrip {
  int first, size;
  float x, z;
};

inline constexpr DealtStrip kStrips[] = {
    {0, 3, 601, -495},  {3, 1, 796, -510},  {4, 2, 304, -515},  {6, 1, 675, -488},  {7, 4, 260, -510},
    {11, 1, 570, -407}, {12, 1, 576, -406}, {13, 4, 694, -480}, {17, 1, 184, -546}, {18, 3, 347, -417},
    {21, 2, 227, -465}, {23, 1, 454, -537}, {24, 4, 211, -451}, {28, 1, 705, -546}, {29, 3, 643, -546},
    {32, 3, 285, -406}, {35, 1, 322, -513},
};

}  // namespace signs_deal

/*
 * Maps the story's progress to the string number of the panel's objective. The ranges do not
 * overlap and are open at both ends, so the only values without a row are 25, 45 and 69.
 */
#include "sc-hdr/tables/PanelCaptions.h"

#include <limits>

// Progress 25, 45 and 69 are chosen by their own variables in the game interface.
// clang-format off
const PanelCaptionRow kPanelCaptionRows[] = {
    {std::numeric_limits<int>::min(), 1, 7001, nullptr, 0},
    {2, 3, 7002, nullptr, 0},
    {4, 4, 7003, nullptr, 0},
    {5, 5, 7004, nullptr, 0},
    {6, 9, 7005, nullptr, 0},
    {10, 11, 7006, nullptr, 0},
    {12, 19, 7007, "03_01_az_mirror_keys", 7008},
    {20, 20, 7009, nullptr, 0},
    {21, 21, 7010, nullptr, 0},
    {22, 23, 7011, nullptr, 0},
    {24, 24, 7011, "item118", 7012},
    {26, 26, 7018, nullptr, 0},
    {27, 27, 7020, nullptr, 0},
    {28, 29, 7019, "02_06_dad", 7021},
    {30, 39, 7022, nullptr, 0},
    {40, 41, 7023, nullptr, 0},
    {42, 42, 7024, nullptr, 0},
    {43, 43, 7025, nullptr, 0},
    {44, 44, 7026, nullptr, 0},
    {46, 46, 7029, nullptr, 0},
    {47, 47, 7030, nullptr, 0},
    {48, 48, 7031, nullptr, 0},
    {49, 49, 7032, nullptr, 0},
    {50, 51, 7033, nullptr, 0},
    {52, 59, 7034, nullptr, 0},
    {60, 60, 7035, nullptr, 0},
    {61, 62, 7036, nullptr, 0},
    {63, 64, 7037, nullptr, 0},
    {65, 65, 7038, nullptr, 0},
    {66, 66, 7039, nullptr, 0},
    {67, 67, 7040, nullptr, 0},
    {68, 68, 7041, nullptr, 0},
    {70, 72, 7045, nullptr, 0},
    {73, 73, 7046, nullptr, 0},
    {74, 74, 7047, nullptr, 0},
    {75, 79, 7048, nullptr, 0},
    {80, 81, 7050, "02_06_dad2", 7051},
    {82, 82, 7052, nullptr, 0},
    {83, 83, 7053, "04_08_lamps", 7054},
    {84, 84, 7055, "item165", 7056},
    {85, std::numeric_limits<int>::max(), 7057, nullptr, 0},
};
// clang-format on
const int kPanelCaptionRowCount = sizeof kPanelCaptionRows / sizeof kPanelCaptionRows[0];

// Indexed directly by stage, 0 giving 7013 and 4 giving 7017; no count is exported, so the stage
// must be kept within 0 to 4.
const int kCraneCaptions[] = {7013, 7014, 7015, 7016, 7017};

// Only picks the row; reading its variable is left to the caller. Progress 28 gives the row with
// 7019, to be replaced by 7021 while "02_06_dad" is non-zero.
const PanelCaptionRow* findPanelCaptionRow(int gp) {
  for (int i = 0; i < kPanelCaptionRowCount; ++i)
    if (gp >= kPanelCaptionRows[i].fromProgress && gp <= kPanelCaptionRows[i].toProgress) return &kPanelCaptionRows[i];
  // Progress 25, 45 and 69 end here, so null is an ordinary result that callers must handle.
  return nullptr;
}

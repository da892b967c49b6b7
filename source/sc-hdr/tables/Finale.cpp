/*
 * Holds the finale's steps as constant rows in playing order.
 */
#include "sc-hdr/tables/Finale.h"

// Camera and answer change together: 52502 goes with pose A, 52504 with pose B. The last row's
// camera 0 selects the ending, so it has no answer.
const std::vector<FinaleStep> kFinaleSteps = {
    {2, 52503, 4043, 52502, kFinaleCamPoseA, true},
    {5, 52501, 4045, 52504, kFinaleCamPoseB, false},
    {8, 52503, 4044, 52504, kFinaleCamPoseB, false},
    {11, 52503, 4046, 52504, kFinaleCamPoseB, false},
    {14, 52503, 4047, 0, 0, false},
};

/*
 * Selects the ride's step rows; the scene-steps base handles them.
 */
#include "sc-hdr/01_20_bk.h"

Script_01_20_bk::Script_01_20_bk() : SceneSteps(steps::kRide01) {}

Script_01_20_bk::~Script_01_20_bk() = default;

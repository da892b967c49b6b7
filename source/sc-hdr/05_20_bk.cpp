#include "sc-hdr/05_20_bk.h"

Script_05_20_bk::Script_05_20_bk() : SceneSteps(steps::kRide05) {}

Script_05_20_bk::~Script_05_20_bk() = default;

#include "sc-hdr/04_31_bk.h"

Script_04_31_bk::Script_04_31_bk() : SceneSteps(steps::kRide04) {}

Script_04_31_bk::~Script_04_31_bk() = default;

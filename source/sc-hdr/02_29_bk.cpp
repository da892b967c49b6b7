#include "sc-hdr/02_29_bk.h"

Script_02_29_bk::Script_02_29_bk() : SceneSteps(steps::kRide02) {}

Script_02_29_bk::~Script_02_29_bk() = default;

#include "sc-hdr/02_31_base.h"

Script_02_31_base::Script_02_31_base() : SceneSteps(steps::kCrane02) {}

Script_02_31_base::~Script_02_31_base() = default;

#include "sc-hdr/02_30_base.h"

Script_02_30_base::Script_02_30_base() : SceneSteps(steps::kHelmet02) {}

Script_02_30_base::~Script_02_30_base() = default;

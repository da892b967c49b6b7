#include "sc-hdr/03_08_base.h"

Script_03_08_base::Script_03_08_base() : SceneSteps(steps::kMirror03) {}

Script_03_08_base::~Script_03_08_base() = default;

#include "sc-hdr/05_31_base.h"

Script_05_31_base::Script_05_31_base() : SceneSteps(steps::kEngines05) {}

Script_05_31_base::~Script_05_31_base() = default;

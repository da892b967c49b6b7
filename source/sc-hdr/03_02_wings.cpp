#include "sc-hdr/03_02_wings.h"

Script_03_02_wings::Script_03_02_wings() = default;

Script_03_02_wings::~Script_03_02_wings() = default;

#include "sc-hdr/02_01_rgear.h"

Script_02_01_rgear::Script_02_01_rgear() = default;

Script_02_01_rgear::~Script_02_01_rgear() = default;

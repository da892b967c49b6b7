#include "sc-hdr/00_super_effect.h"

Script_00_super_effect::Script_00_super_effect() = default;

Script_00_super_effect::~Script_00_super_effect() = default;

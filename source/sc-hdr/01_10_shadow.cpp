#include "sc-hdr/01_10_shadow.h"

Script_01_10_shadow::Script_01_10_shadow() = default;

Script_01_10_shadow::~Script_01_10_shadow() = default;

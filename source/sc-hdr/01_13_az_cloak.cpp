#include "sc-hdr/01_13_az_cloak.h"

Script_01_13_az_cloak::Script_01_13_az_cloak() = default;

Script_01_13_az_cloak::~Script_01_13_az_cloak() = default;

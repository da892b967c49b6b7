#include "sc-hdr/04_02_az_rival.h"

Script_04_02_az_rival::Script_04_02_az_rival() = default;

Script_04_02_az_rival::~Script_04_02_az_rival() = default;

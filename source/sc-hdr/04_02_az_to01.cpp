#include "sc-hdr/04_02_az_to01.h"

Script_04_02_az_to01::Script_04_02_az_to01() = default;

Script_04_02_az_to01::~Script_04_02_az_to01() = default;

#include "sc-hdr/01_02_az_to01.h"

Script_01_02_az_to01::Script_01_02_az_to01() = default;

Script_01_02_az_to01::~Script_01_02_az_to01() = default;

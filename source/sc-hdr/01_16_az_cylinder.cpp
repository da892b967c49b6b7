#include "sc-hdr/01_16_az_cylinder.h"

Script_01_16_az_cylinder::Script_01_16_az_cylinder() = default;

Script_01_16_az_cylinder::~Script_01_16_az_cylinder() = default;

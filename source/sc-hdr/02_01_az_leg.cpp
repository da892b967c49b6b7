#include "sc-hdr/02_01_az_leg.h"

Script_02_01_az_leg::Script_02_01_az_leg() = default;

Script_02_01_az_leg::~Script_02_01_az_leg() = default;

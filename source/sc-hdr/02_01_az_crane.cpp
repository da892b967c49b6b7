#include "sc-hdr/02_01_az_crane.h"

Script_02_01_az_crane::Script_02_01_az_crane() = default;

Script_02_01_az_crane::~Script_02_01_az_crane() = default;

#include "sc-hdr/02_05_az_to01.h"

Script_02_05_az_to01::Script_02_05_az_to01() = default;

Script_02_05_az_to01::~Script_02_05_az_to01() = default;

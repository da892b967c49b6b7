#include "sc-hdr/02_05_az_to09.h"

Script_02_05_az_to09::Script_02_05_az_to09() = default;

Script_02_05_az_to09::~Script_02_05_az_to09() = default;

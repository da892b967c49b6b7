#include "sc-hdr/04_01_az_to02.h"

Script_04_01_az_to02::Script_04_01_az_to02() = default;

Script_04_01_az_to02::~Script_04_01_az_to02() = default;

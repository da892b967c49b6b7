#include "sc-hdr/01_02_az_to12.h"

Script_01_02_az_to12::Script_01_02_az_to12() = default;

Script_01_02_az_to12::~Script_01_02_az_to12() = default;

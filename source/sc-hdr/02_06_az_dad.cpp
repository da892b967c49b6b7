#include "sc-hdr/02_06_az_dad.h"

Script_02_06_az_dad::Script_02_06_az_dad() = default;

Script_02_06_az_dad::~Script_02_06_az_dad() = default;

#include "sc-hdr/04_02_az_nina.h"

Script_04_02_az_nina::Script_04_02_az_nina() = default;

Script_04_02_az_nina::~Script_04_02_az_nina() = default;

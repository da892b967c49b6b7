#include "sc-hdr/03_02_az_watches.h"

Script_03_02_az_watches::Script_03_02_az_watches() = default;

Script_03_02_az_watches::~Script_03_02_az_watches() = default;

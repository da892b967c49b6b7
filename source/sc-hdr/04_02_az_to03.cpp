#include "sc-hdr/04_02_az_to03.h"

Script_04_02_az_to03::Script_04_02_az_to03() = default;

Script_04_02_az_to03::~Script_04_02_az_to03() = default;

#include "sc-hdr/01_02_az_to03.h"

Script_01_02_az_to03::Script_01_02_az_to03() = default;

Script_01_02_az_to03::~Script_01_02_az_to03() = default;

#include "sc-hdr/03_01_az_to03.h"

Script_03_01_az_to03::Script_03_01_az_to03() = default;

Script_03_01_az_to03::~Script_03_01_az_to03() = default;

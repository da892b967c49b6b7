#include "sc-hdr/01_12_az_gm.h"

Script_01_12_az_gm::Script_01_12_az_gm() = default;

Script_01_12_az_gm::~Script_01_12_az_gm() = default;

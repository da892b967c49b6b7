#include "sc-hdr/02_01_az_barrel.h"

Script_02_01_az_barrel::Script_02_01_az_barrel() = default;

Script_02_01_az_barrel::~Script_02_01_az_barrel() = default;

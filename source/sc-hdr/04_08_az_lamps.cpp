#include "sc-hdr/04_08_az_lamps.h"

Script_04_08_az_lamps::Script_04_08_az_lamps() = default;

Script_04_08_az_lamps::~Script_04_08_az_lamps() = default;

#include "sc-hdr/05_10_az_grating.h"

Script_05_10_az_grating::Script_05_10_az_grating() = default;

Script_05_10_az_grating::~Script_05_10_az_grating() = default;

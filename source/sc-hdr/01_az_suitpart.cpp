#include "sc-hdr/01_az_suitpart.h"

Script_01_az_suitpart::Script_01_az_suitpart() = default;

Script_01_az_suitpart::~Script_01_az_suitpart() = default;

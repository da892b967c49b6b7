#include "sc-hdr/05_08_az_mom.h"

Script_05_08_az_mom::Script_05_08_az_mom() = default;

Script_05_08_az_mom::~Script_05_08_az_mom() = default;

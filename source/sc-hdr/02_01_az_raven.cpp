#include "sc-hdr/02_01_az_raven.h"

Script_02_01_az_raven::Script_02_01_az_raven() = default;

Script_02_01_az_raven::~Script_02_01_az_raven() = default;

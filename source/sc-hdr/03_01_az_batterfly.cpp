#include "sc-hdr/03_01_az_batterfly.h"

Script_03_01_az_batterfly::Script_03_01_az_batterfly() = default;

Script_03_01_az_batterfly::~Script_03_01_az_batterfly() = default;

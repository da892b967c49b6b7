#include "sc-hdr/04_03_az_to08.h"

Script_04_03_az_to08::Script_04_03_az_to08() = default;

Script_04_03_az_to08::~Script_04_03_az_to08() = default;

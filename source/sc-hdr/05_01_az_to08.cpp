#include "sc-hdr/05_01_az_to08.h"

Script_05_01_az_to08::Script_05_01_az_to08() = default;

Script_05_01_az_to08::~Script_05_01_az_to08() = default;

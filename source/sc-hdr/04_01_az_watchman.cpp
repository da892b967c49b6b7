#include "sc-hdr/04_01_az_watchman.h"

Script_04_01_az_watchman::Script_04_01_az_watchman() = default;

Script_04_01_az_watchman::~Script_04_01_az_watchman() = default;

#include "sc-hdr/05_01_az_to04.h"

Script_05_01_az_to04::Script_05_01_az_to04() = default;

Script_05_01_az_to04::~Script_05_01_az_to04() = default;

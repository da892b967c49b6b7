#include "sc-hdr/05_01_az_to03.h"

Script_05_01_az_to03::Script_05_01_az_to03() = default;

Script_05_01_az_to03::~Script_05_01_az_to03() = default;

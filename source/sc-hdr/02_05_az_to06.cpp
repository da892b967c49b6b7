#include "sc-hdr/02_05_az_to06.h"

Script_02_05_az_to06::Script_02_05_az_to06() = default;

Script_02_05_az_to06::~Script_02_05_az_to06() = default;

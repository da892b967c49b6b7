#include "sc-hdr/04_03_az_toy.h"

Script_04_03_az_toy::Script_04_03_az_toy() = default;

Script_04_03_az_toy::~Script_04_03_az_toy() = default;

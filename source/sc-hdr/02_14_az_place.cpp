#include "sc-hdr/02_14_az_place.h"

Script_02_14_az_place::Script_02_14_az_place() = default;

Script_02_14_az_place::~Script_02_14_az_place() = default;

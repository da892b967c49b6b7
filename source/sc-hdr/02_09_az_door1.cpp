#include "sc-hdr/02_09_az_door1.h"

Script_02_09_az_door1::Script_02_09_az_door1() = default;

Script_02_09_az_door1::~Script_02_09_az_door1() = default;

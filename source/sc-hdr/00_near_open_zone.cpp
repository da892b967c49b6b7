#include "sc-hdr/00_near_open_zone.h"

Script_00_near_open_zone::Script_00_near_open_zone() = default;

Script_00_near_open_zone::~Script_00_near_open_zone() = default;

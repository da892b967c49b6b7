#include "sc-hdr/00_near_plane_zone.h"

Script_00_near_plane_zone::Script_00_near_plane_zone() = default;

Script_00_near_plane_zone::~Script_00_near_plane_zone() = default;

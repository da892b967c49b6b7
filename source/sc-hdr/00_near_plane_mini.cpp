#include "sc-hdr/00_near_plane_mini.h"

Script_00_near_plane_mini::Script_00_near_plane_mini() = default;

Script_00_near_plane_mini::~Script_00_near_plane_mini() = default;

#include "sc-hdr/00_move_side_zone.h"

Script_00_move_side_zone::Script_00_move_side_zone() = default;

Script_00_move_side_zone::~Script_00_move_side_zone() = default;

#include "sc-hdr/00_billbord_depth_glow.h"

Script_00_billbord_depth_glow::Script_00_billbord_depth_glow() = default;

Script_00_billbord_depth_glow::~Script_00_billbord_depth_glow() = default;

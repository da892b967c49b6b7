/*
 * Hands its script name to TakeZone and adds no behaviour here.
 */
#include "sc-hdr/01_09_az_map_01.h"

Script_01_09_az_map_01::Script_01_09_az_map_01() : TakeZone("01_09_az_map_01.sc") {}

Script_01_09_az_map_01::~Script_01_09_az_map_01() = default;

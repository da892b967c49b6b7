/*
 * Hands its script name to TakeZone and adds no behaviour here.
 */
#include "sc-hdr/01_14_az_amulet_02.h"

Script_01_14_az_amulet_02::Script_01_14_az_amulet_02() : TakeZone("01_14_az_amulet_02.sc") {}

Script_01_14_az_amulet_02::~Script_01_14_az_amulet_02() = default;

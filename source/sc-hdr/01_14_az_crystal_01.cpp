/*
 * Hands its script name to TakeZone and adds no behaviour here.
 */
#include "sc-hdr/01_14_az_crystal_01.h"

Script_01_14_az_crystal_01::Script_01_14_az_crystal_01() : TakeZone("01_14_az_crystal_01.sc") {}

Script_01_14_az_crystal_01::~Script_01_14_az_crystal_01() = default;

/*
 * Hands its script name to TakeZone and adds no behaviour here.
 */
#include "sc-hdr/01_13_az_cloak.h"

Script_01_13_az_cloak::Script_01_13_az_cloak() : TakeZone("01_13_az_cloak.sc") {}

Script_01_13_az_cloak::~Script_01_13_az_cloak() = default;

/*
 * Passes its script name to TakeZone, which supplies the zone's behaviour.
 */
#include "sc-hdr/02_01_az_leg.h"

Script_02_01_az_leg::Script_02_01_az_leg() : TakeZone("02_01_az_leg.sc") {}

Script_02_01_az_leg::~Script_02_01_az_leg() = default;

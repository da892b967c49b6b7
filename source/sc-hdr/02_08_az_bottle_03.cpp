/*
 * Hands TakeZone the script name; no handler is written here.
 */
#include "sc-hdr/02_08_az_bottle_03.h"

Script_02_08_az_bottle_03::Script_02_08_az_bottle_03() : TakeZone("02_08_az_bottle_03.sc") {}

Script_02_08_az_bottle_03::~Script_02_08_az_bottle_03() = default;

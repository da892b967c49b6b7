/*
 * Adds nothing to TakeZone beyond passing it the script's name.
 */
#include "sc-hdr/05_02_az_adv.h"

Script_05_02_az_adv::Script_05_02_az_adv() : TakeZone("05_02_az_adv.sc") {}

Script_05_02_az_adv::~Script_05_02_az_adv() = default;

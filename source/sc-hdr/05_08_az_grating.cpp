/*
 * Adds nothing to TakeZone beyond passing it the script's name.
 */
#include "sc-hdr/05_08_az_grating.h"

Script_05_08_az_grating::Script_05_08_az_grating() : TakeZone("05_08_az_grating.sc") {}

Script_05_08_az_grating::~Script_05_08_az_grating() = default;

/*
 * Passes its script name to PassageZone, which supplies the passage's behaviour.
 */
#include "sc-hdr/02_05_az_to06.h"

Script_02_05_az_to06::Script_02_05_az_to06() : PassageZone("02_05_az_to06.sc") {}

Script_02_05_az_to06::~Script_02_05_az_to06() = default;

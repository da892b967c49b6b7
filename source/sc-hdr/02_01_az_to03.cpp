/*
 * Passes its script name to PassageZone, which supplies the passage's behaviour.
 */
#include "sc-hdr/02_01_az_to03.h"

Script_02_01_az_to03::Script_02_01_az_to03() : PassageZone("02_01_az_to03.sc") {}

Script_02_01_az_to03::~Script_02_01_az_to03() = default;

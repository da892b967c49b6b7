/*
 * Binds the shared PassageZone behaviour to one script name.
 */
#include "sc-hdr/01_02_az_to03.h"

Script_01_02_az_to03::Script_01_02_az_to03() : PassageZone("01_02_az_to03.sc") {}

Script_01_02_az_to03::~Script_01_02_az_to03() = default;

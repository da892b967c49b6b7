/*
 * Binds the shared PassageZone behaviour to one script name.
 */
#include "sc-hdr/01_02_az_to05.h"

Script_01_02_az_to05::Script_01_02_az_to05() : PassageZone("01_02_az_to05.sc") {}

Script_01_02_az_to05::~Script_01_02_az_to05() = default;

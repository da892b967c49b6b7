/*
 * Binds the shared PassageZone behaviour to one script name.
 */
#include "sc-hdr/01_01_az_to02.h"

Script_01_01_az_to02::Script_01_01_az_to02() : PassageZone("01_01_az_to02.sc") {}

Script_01_01_az_to02::~Script_01_01_az_to02() = default;

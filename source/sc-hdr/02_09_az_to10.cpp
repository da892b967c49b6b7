/*
 * Hands PassageZone the script name; no handler is written here.
 */
#include "sc-hdr/02_09_az_to10.h"

Script_02_09_az_to10::Script_02_09_az_to10() : PassageZone("02_09_az_to10.sc") {}

Script_02_09_az_to10::~Script_02_09_az_to10() = default;

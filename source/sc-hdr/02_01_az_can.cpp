/*
 * Gives the script its name at construction; no handler is defined here.
 */
#include "sc-hdr/02_01_az_can.h"

Script_02_01_az_can::Script_02_01_az_can() : TakeZone("02_01_az_can.sc") {}

Script_02_01_az_can::~Script_02_01_az_can() = default;

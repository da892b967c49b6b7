/*
 * Binds the shared RevealZone behaviour to one script name.
 */
#include "sc-hdr/01_03_az_plate.h"

Script_01_03_az_plate::Script_01_03_az_plate() : RevealZone("01_03_az_plate.sc") {}

Script_01_03_az_plate::~Script_01_03_az_plate() = default;

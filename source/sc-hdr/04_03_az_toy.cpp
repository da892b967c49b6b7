/*
 * Adds only its script name; the behaviour comes from TakeZone.
 */
#include "sc-hdr/04_03_az_toy.h"

Script_04_03_az_toy::Script_04_03_az_toy() : TakeZone("04_03_az_toy.sc") {}

Script_04_03_az_toy::~Script_04_03_az_toy() = default;

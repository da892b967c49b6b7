/*
 * Passes its script name to TurningEffect and adds no behaviour here.
 */
#include "sc-hdr/03_01_light2.h"

Script_03_01_light2::Script_03_01_light2() : TurningEffect("03_01_light2.sc") {}

Script_03_01_light2::~Script_03_01_light2() = default;

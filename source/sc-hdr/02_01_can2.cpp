/*
 * Like 02_01_can1, passes only its own script name to Relay.
 */
#include "sc-hdr/02_01_can2.h"

Script_02_01_can2::Script_02_01_can2() : Relay("02_01_can2.sc") {}

Script_02_01_can2::~Script_02_01_can2() = default;

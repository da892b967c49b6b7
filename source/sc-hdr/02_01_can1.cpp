/*
 * Passes its script name to Relay and adds nothing here.
 */
#include "sc-hdr/02_01_can1.h"

Script_02_01_can1::Script_02_01_can1() : Relay("02_01_can1.sc") {}

Script_02_01_can1::~Script_02_01_can1() = default;

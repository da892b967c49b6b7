/*
 * Passes its script name to Relay, which does the forwarding.
 */
#include "sc-hdr/02_01_leg2.h"

Script_02_01_leg2::Script_02_01_leg2() : Relay("02_01_leg2.sc") {}

Script_02_01_leg2::~Script_02_01_leg2() = default;

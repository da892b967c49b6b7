/*
 * Passes its script name to Relay, which forwards the gear's message.
 */
#include "sc-hdr/02_01_rgear.h"

Script_02_01_rgear::Script_02_01_rgear() : Relay("02_01_rgear.sc") {}

Script_02_01_rgear::~Script_02_01_rgear() = default;

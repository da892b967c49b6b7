/*
 * Hands its script name to Relay and adds no handling itself.
 */
#include "sc-hdr/01_inv_onoff.h"

Script_01_inv_onoff::Script_01_inv_onoff() : Relay("01_inv_onoff.sc") {}

Script_01_inv_onoff::~Script_01_inv_onoff() = default;

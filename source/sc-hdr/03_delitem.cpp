/*
 * Passes its script name to Relay and keeps no state itself.
 */
#include "sc-hdr/03_delitem.h"

Script_03_delitem::Script_03_delitem() : Relay("03_delitem.sc") {}

Script_03_delitem::~Script_03_delitem() = default;

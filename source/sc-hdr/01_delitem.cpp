/*
 * Hands its script name to Relay and adds no handling itself.
 */
#include "sc-hdr/01_delitem.h"

Script_01_delitem::Script_01_delitem() : Relay("01_delitem.sc") {}

Script_01_delitem::~Script_01_delitem() = default;

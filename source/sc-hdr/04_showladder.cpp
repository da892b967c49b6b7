/*
 * Adds nothing to Relay beyond passing it the script's name.
 */
#include "sc-hdr/04_showladder.h"

Script_04_showladder::Script_04_showladder() : Relay("04_showladder.sc") {}

Script_04_showladder::~Script_04_showladder() = default;

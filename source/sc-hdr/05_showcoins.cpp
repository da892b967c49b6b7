/*
 * Hands its script name to the Relay base, nothing more.
 */
#include "sc-hdr/05_showcoins.h"

Script_05_showcoins::Script_05_showcoins() : Relay("05_showcoins.sc") {}

Script_05_showcoins::~Script_05_showcoins() = default;

/*
 * Hands its script name to the Relay base, nothing more.
 */
#include "sc-hdr/05_showkey.h"

Script_05_showkey::Script_05_showkey() : Relay("05_showkey.sc") {}

Script_05_showkey::~Script_05_showkey() = default;

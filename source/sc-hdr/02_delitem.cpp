/*
 * Hands its script name to Relay, which supplies the behaviour.
 */
#include "sc-hdr/02_delitem.h"

Script_02_delitem::Script_02_delitem() : Relay("02_delitem.sc") {}

Script_02_delitem::~Script_02_delitem() = default;

/*
 * Hands its script name to Relay, which supplies the behaviour.
 */
#include "sc-hdr/02_showingredients.h"

Script_02_showingredients::Script_02_showingredients() : Relay("02_showingredients.sc") {}

Script_02_showingredients::~Script_02_showingredients() = default;

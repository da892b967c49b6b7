/*
 * Adds nothing to Relay beyond passing it the script's name.
 */
#include "sc-hdr/05_04_tabletki.h"

Script_05_04_tabletki::Script_05_04_tabletki() : Relay("05_04_tabletki.sc") {}

Script_05_04_tabletki::~Script_05_04_tabletki() = default;

/*
 * Hands Relay the script name; no handler is written here.
 */
#include "sc-hdr/02_06_zelje.h"

Script_02_06_zelje::Script_02_06_zelje() : Relay("02_06_zelje.sc") {}

Script_02_06_zelje::~Script_02_06_zelje() = default;

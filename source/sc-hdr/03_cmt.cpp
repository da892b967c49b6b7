/*
 * Passes its script name to Relay and keeps no state itself.
 */
#include "sc-hdr/03_cmt.h"

Script_03_cmt::Script_03_cmt() : Relay("03_cmt.sc") {}

Script_03_cmt::~Script_03_cmt() = default;

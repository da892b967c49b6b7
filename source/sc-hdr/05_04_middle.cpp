/*
 * Adds nothing to DepthSwitch beyond passing it the script's name.
 */
#include "sc-hdr/05_04_middle.h"

Script_05_04_middle::Script_05_04_middle() : DepthSwitch("05_04_middle.sc") {}

Script_05_04_middle::~Script_05_04_middle() = default;

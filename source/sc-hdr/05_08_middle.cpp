/*
 * Adds nothing to DepthSwitch beyond passing it the script's name.
 */
#include "sc-hdr/05_08_middle.h"

Script_05_08_middle::Script_05_08_middle() : DepthSwitch("05_08_middle.sc") {}

Script_05_08_middle::~Script_05_08_middle() = default;

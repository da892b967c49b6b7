/*
 * Passes its script name to DepthSwitch, which does the switching.
 */
#include "sc-hdr/02_01_middle1.h"

Script_02_01_middle1::Script_02_01_middle1() : DepthSwitch("02_01_middle1.sc") {}

Script_02_01_middle1::~Script_02_01_middle1() = default;

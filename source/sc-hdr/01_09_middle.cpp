/*
 * Hands its script name to DepthSwitch and adds no behaviour here.
 */
#include "sc-hdr/01_09_middle.h"

Script_01_09_middle::Script_01_09_middle() : DepthSwitch("01_09_middle.sc") {}

Script_01_09_middle::~Script_01_09_middle() = default;

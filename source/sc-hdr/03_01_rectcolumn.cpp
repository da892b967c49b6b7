/*
 * Passes its script name to DepthSwitch and adds no behaviour here.
 */
#include "sc-hdr/03_01_rectcolumn.h"

Script_03_01_rectcolumn::Script_03_01_rectcolumn() : DepthSwitch("03_01_rectcolumn.sc") {}

Script_03_01_rectcolumn::~Script_03_01_rectcolumn() = default;

#include "sc-hdr/02_01_can1.h"

Script_02_01_can1::Script_02_01_can1() = default;

Script_02_01_can1::~Script_02_01_can1() = default;

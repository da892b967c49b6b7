#include "sc-hdr/02_01_can2.h"

Script_02_01_can2::Script_02_01_can2() = default;

Script_02_01_can2::~Script_02_01_can2() = default;

#include "sc-hdr/01_01_lights1.h"

Script_01_01_lights1::Script_01_01_lights1() = default;

Script_01_01_lights1::~Script_01_01_lights1() = default;

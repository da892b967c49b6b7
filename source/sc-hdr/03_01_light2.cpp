#include "sc-hdr/03_01_light2.h"

Script_03_01_light2::Script_03_01_light2() = default;

Script_03_01_light2::~Script_03_01_light2() = default;

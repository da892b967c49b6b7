#include "sc-hdr/02_11_gear.h"

Script_02_11_gear::Script_02_11_gear() = default;

Script_02_11_gear::~Script_02_11_gear() = default;

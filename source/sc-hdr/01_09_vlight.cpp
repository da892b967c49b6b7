#include "sc-hdr/01_09_vlight.h"

Script_01_09_vlight::Script_01_09_vlight() = default;

Script_01_09_vlight::~Script_01_09_vlight() = default;

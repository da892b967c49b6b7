#include "sc-hdr/04_09_base.h"

Script_04_09_base::Script_04_09_base() = default;

Script_04_09_base::~Script_04_09_base() = default;

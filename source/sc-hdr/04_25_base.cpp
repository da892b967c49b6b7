#include "sc-hdr/04_25_base.h"

Script_04_25_base::Script_04_25_base() = default;

Script_04_25_base::~Script_04_25_base() = default;

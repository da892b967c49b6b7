#include "sc-hdr/04_10_base.h"

Script_04_10_base::Script_04_10_base() = default;

Script_04_10_base::~Script_04_10_base() = default;

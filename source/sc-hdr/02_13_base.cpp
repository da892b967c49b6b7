#include "sc-hdr/02_13_base.h"

Script_02_13_base::Script_02_13_base() = default;

Script_02_13_base::~Script_02_13_base() = default;

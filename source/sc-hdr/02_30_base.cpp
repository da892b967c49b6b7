#include "sc-hdr/02_30_base.h"

Script_02_30_base::Script_02_30_base() = default;

Script_02_30_base::~Script_02_30_base() = default;

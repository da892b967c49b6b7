#include "sc-hdr/02_12_base.h"

Script_02_12_base::Script_02_12_base() = default;

Script_02_12_base::~Script_02_12_base() = default;

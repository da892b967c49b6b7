#include "sc-hdr/02_11_base.h"

Script_02_11_base::Script_02_11_base() = default;

Script_02_11_base::~Script_02_11_base() = default;

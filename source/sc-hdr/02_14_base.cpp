#include "sc-hdr/02_14_base.h"

Script_02_14_base::Script_02_14_base() = default;

Script_02_14_base::~Script_02_14_base() = default;

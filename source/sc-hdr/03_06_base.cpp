#include "sc-hdr/03_06_base.h"

Script_03_06_base::Script_03_06_base() = default;

Script_03_06_base::~Script_03_06_base() = default;

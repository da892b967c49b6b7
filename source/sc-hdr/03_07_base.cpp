#include "sc-hdr/03_07_base.h"

Script_03_07_base::Script_03_07_base() = default;

Script_03_07_base::~Script_03_07_base() = default;

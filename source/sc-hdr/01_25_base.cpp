#include "sc-hdr/01_25_base.h"

Script_01_25_base::Script_01_25_base() = default;

Script_01_25_base::~Script_01_25_base() = default;

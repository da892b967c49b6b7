#include "sc-hdr/02_06_zelje.h"

Script_02_06_zelje::Script_02_06_zelje() = default;

Script_02_06_zelje::~Script_02_06_zelje() = default;

#include "sc-hdr/02_dad_sevil.h"

Script_02_dad_sevil::Script_02_dad_sevil() = default;

Script_02_dad_sevil::~Script_02_dad_sevil() = default;

#include "sc-hdr/01_18_base.h"

Script_01_18_base::Script_01_18_base() = default;

Script_01_18_base::~Script_01_18_base() = default;

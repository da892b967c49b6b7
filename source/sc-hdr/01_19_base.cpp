#include "sc-hdr/01_19_base.h"

Script_01_19_base::Script_01_19_base() = default;

Script_01_19_base::~Script_01_19_base() = default;

#include "sc-hdr/03_08_base.h"

Script_03_08_base::Script_03_08_base() = default;

Script_03_08_base::~Script_03_08_base() = default;

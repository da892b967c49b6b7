#include "sc-hdr/01_17_base.h"

Script_01_17_base::Script_01_17_base() = default;

Script_01_17_base::~Script_01_17_base() = default;

#include "sc-hdr/05_13_base.h"

Script_05_13_base::Script_05_13_base() = default;

Script_05_13_base::~Script_05_13_base() = default;

#include "sc-hdr/03_06_part.h"

Script_03_06_part::Script_03_06_part() = default;

Script_03_06_part::~Script_03_06_part() = default;

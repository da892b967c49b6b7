#include "sc-hdr/00_lm_switcher.h"

Script_00_lm_switcher::Script_00_lm_switcher() = default;

Script_00_lm_switcher::~Script_00_lm_switcher() = default;

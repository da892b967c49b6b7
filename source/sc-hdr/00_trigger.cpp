#include "sc-hdr/00_trigger.h"

Script_00_trigger::Script_00_trigger() = default;

Script_00_trigger::~Script_00_trigger() = default;

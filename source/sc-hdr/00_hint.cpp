#include "sc-hdr/00_hint.h"

Script_00_hint::Script_00_hint() = default;

Script_00_hint::~Script_00_hint() = default;

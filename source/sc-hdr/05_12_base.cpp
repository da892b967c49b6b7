#include "sc-hdr/05_12_base.h"

Script_05_12_base::Script_05_12_base() = default;

Script_05_12_base::~Script_05_12_base() = default;

#include "sc-hdr/05_14_base.h"

Script_05_14_base::Script_05_14_base() = default;

Script_05_14_base::~Script_05_14_base() = default;

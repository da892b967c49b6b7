#include "sc-hdr/01_27_base.h"

Script_01_27_base::Script_01_27_base() = default;

Script_01_27_base::~Script_01_27_base() = default;

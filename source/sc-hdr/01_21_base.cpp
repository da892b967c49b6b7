#include "sc-hdr/01_21_base.h"

Script_01_21_base::Script_01_21_base() = default;

Script_01_21_base::~Script_01_21_base() = default;

#include "sc-hdr/04_02_bk.h"

Script_04_02_bk::Script_04_02_bk() = default;

Script_04_02_bk::~Script_04_02_bk() = default;

#include "sc-hdr/02_29_bk.h"

Script_02_29_bk::Script_02_29_bk() = default;

Script_02_29_bk::~Script_02_29_bk() = default;

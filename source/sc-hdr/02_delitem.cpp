#include "sc-hdr/02_delitem.h"

Script_02_delitem::Script_02_delitem() = default;

Script_02_delitem::~Script_02_delitem() = default;

#include "sc-hdr/03_delitem.h"

Script_03_delitem::Script_03_delitem() = default;

Script_03_delitem::~Script_03_delitem() = default;

#include "sc-hdr/01_delitem.h"

Script_01_delitem::Script_01_delitem() = default;

Script_01_delitem::~Script_01_delitem() = default;

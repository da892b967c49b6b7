#include "sc-hdr/01_items.h"

Script_01_items::Script_01_items() = default;

Script_01_items::~Script_01_items() = default;

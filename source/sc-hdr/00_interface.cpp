#include "sc-hdr/00_interface.h"

Script_00_interface::Script_00_interface() = default;

Script_00_interface::~Script_00_interface() = default;

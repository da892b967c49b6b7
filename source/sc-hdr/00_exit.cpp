#include "sc-hdr/00_exit.h"

Script_00_exit::Script_00_exit() = default;

Script_00_exit::~Script_00_exit() = default;

#include "sc-hdr/00_logo.h"

Script_00_logo::Script_00_logo() = default;

Script_00_logo::~Script_00_logo() = default;

#include "sc-hdr/00_tutorial.h"

Script_00_tutorial::Script_00_tutorial() = default;

Script_00_tutorial::~Script_00_tutorial() = default;

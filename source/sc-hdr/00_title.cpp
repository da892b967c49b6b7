#include "sc-hdr/00_title.h"

Script_00_title::Script_00_title() = default;

Script_00_title::~Script_00_title() = default;

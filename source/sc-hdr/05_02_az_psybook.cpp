#include "sc-hdr/05_02_az_psybook.h"

Script_05_02_az_psybook::Script_05_02_az_psybook() = default;

Script_05_02_az_psybook::~Script_05_02_az_psybook() = default;

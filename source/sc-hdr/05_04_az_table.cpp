#include "sc-hdr/05_04_az_table.h"

Script_05_04_az_table::Script_05_04_az_table() = default;

Script_05_04_az_table::~Script_05_04_az_table() = default;

#include "sc-hdr/05_04_az_table.h"

Script_05_04_az_table::Script_05_04_az_table() : TakeZone("05_04_az_table.sc") {}

Script_05_04_az_table::~Script_05_04_az_table() = default;

#include "sc-hdr/05_08_az_comp.h"

Script_05_08_az_comp::Script_05_08_az_comp() = default;

Script_05_08_az_comp::~Script_05_08_az_comp() = default;

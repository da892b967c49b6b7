#include "sc-hdr/05_08_az_comp.h"

Script_05_08_az_comp::Script_05_08_az_comp() : TakeZone("05_08_az_comp.sc") {}

Script_05_08_az_comp::~Script_05_08_az_comp() = default;

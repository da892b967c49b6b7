#include "sc-hdr/01_02_az_to12.h"

Script_01_02_az_to12::Script_01_02_az_to12() : PassageZone("01_02_az_to12.sc") {}

Script_01_02_az_to12::~Script_01_02_az_to12() = default;

#include "sc-hdr/01_02_az_to01.h"

Script_01_02_az_to01::Script_01_02_az_to01() : PassageZone("01_02_az_to01.sc") {}

Script_01_02_az_to01::~Script_01_02_az_to01() = default;

#include "sc-hdr/01_02_az_to06.h"

Script_01_02_az_to06::Script_01_02_az_to06() : PassageZone("01_02_az_to06.sc") {}

Script_01_02_az_to06::~Script_01_02_az_to06() = default;

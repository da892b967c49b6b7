#include "sc-hdr/01_02_az_to04.h"

Script_01_02_az_to04::Script_01_02_az_to04() : PassageZone("01_02_az_to04.sc") {}

Script_01_02_az_to04::~Script_01_02_az_to04() = default;

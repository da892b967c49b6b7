#include "sc-hdr/01_02_az_to05.h"

Script_01_02_az_to05::Script_01_02_az_to05() = default;

Script_01_02_az_to05::~Script_01_02_az_to05() = default;

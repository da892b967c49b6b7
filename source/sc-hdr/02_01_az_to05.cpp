#include "sc-hdr/02_01_az_to05.h"

Script_02_01_az_to05::Script_02_01_az_to05() = default;

Script_02_01_az_to05::~Script_02_01_az_to05() = default;

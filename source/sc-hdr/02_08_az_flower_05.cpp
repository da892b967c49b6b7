#include "sc-hdr/02_08_az_flower_05.h"

Script_02_08_az_flower_05::Script_02_08_az_flower_05() = default;

Script_02_08_az_flower_05::~Script_02_08_az_flower_05() = default;

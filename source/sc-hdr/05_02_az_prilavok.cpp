#include "sc-hdr/05_02_az_prilavok.h"

Script_05_02_az_prilavok::Script_05_02_az_prilavok() = default;

Script_05_02_az_prilavok::~Script_05_02_az_prilavok() = default;

#include "sc-hdr/04_02_az_director.h"

Script_04_02_az_director::Script_04_02_az_director() = default;

Script_04_02_az_director::~Script_04_02_az_director() = default;

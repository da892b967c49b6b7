#include "sc-hdr/01_06_az_director.h"

Script_01_06_az_director::Script_01_06_az_director() = default;

Script_01_06_az_director::~Script_01_06_az_director() = default;

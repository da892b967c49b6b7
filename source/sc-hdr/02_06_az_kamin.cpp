#include "sc-hdr/02_06_az_kamin.h"

Script_02_06_az_kamin::Script_02_06_az_kamin() = default;

Script_02_06_az_kamin::~Script_02_06_az_kamin() = default;

#include "sc-hdr/02_01_az_dev1.h"

Script_02_01_az_dev1::Script_02_01_az_dev1() = default;

Script_02_01_az_dev1::~Script_02_01_az_dev1() = default;

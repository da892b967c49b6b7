#include "sc-hdr/02_01_az_can.h"

Script_02_01_az_can::Script_02_01_az_can() = default;

Script_02_01_az_can::~Script_02_01_az_can() = default;

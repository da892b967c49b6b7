#include "sc-hdr/01_06_az_plan.h"

Script_01_06_az_plan::Script_01_06_az_plan() = default;

Script_01_06_az_plan::~Script_01_06_az_plan() = default;

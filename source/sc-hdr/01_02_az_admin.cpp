#include "sc-hdr/01_02_az_admin.h"

Script_01_02_az_admin::Script_01_02_az_admin() = default;

Script_01_02_az_admin::~Script_01_02_az_admin() = default;

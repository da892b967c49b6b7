#include "sc-hdr/03_01_az_mirror.h"

Script_03_01_az_mirror::Script_03_01_az_mirror() = default;

Script_03_01_az_mirror::~Script_03_01_az_mirror() = default;

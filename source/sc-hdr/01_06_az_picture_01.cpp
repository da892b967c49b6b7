#include "sc-hdr/01_06_az_picture_01.h"

Script_01_06_az_picture_01::Script_01_06_az_picture_01() = default;

Script_01_06_az_picture_01::~Script_01_06_az_picture_01() = default;

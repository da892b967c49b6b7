#include "sc-hdr/01_16_az_disk.h"

Script_01_16_az_disk::Script_01_16_az_disk() : TakeZone("01_16_az_disk.sc") {}

Script_01_16_az_disk::~Script_01_16_az_disk() = default;

#include "sc-hdr/04_02_az_generator.h"

Script_04_02_az_generator::Script_04_02_az_generator() = default;

Script_04_02_az_generator::~Script_04_02_az_generator() = default;

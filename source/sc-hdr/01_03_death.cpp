#include "sc-hdr/01_03_death.h"

Script_01_03_death::Script_01_03_death() = default;

Script_01_03_death::~Script_01_03_death() = default;

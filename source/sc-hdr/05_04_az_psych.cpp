#include "sc-hdr/05_04_az_psych.h"

Script_05_04_az_psych::Script_05_04_az_psych() = default;

Script_05_04_az_psych::~Script_05_04_az_psych() = default;

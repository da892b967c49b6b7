#include "sc-hdr/00_fader.h"

Script_00_fader::Script_00_fader() = default;

Script_00_fader::~Script_00_fader() = default;

#include "sc-hdr/00_sfx_env.h"

Script_00_sfx_env::Script_00_sfx_env() = default;

Script_00_sfx_env::~Script_00_sfx_env() = default;

#include "sc-hdr/00_minigame_interf.h"

Script_00_minigame_interf::Script_00_minigame_interf() = default;

Script_00_minigame_interf::~Script_00_minigame_interf() = default;

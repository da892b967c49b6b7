#include "sc-hdr/05_showcoins.h"

Script_05_showcoins::Script_05_showcoins() = default;

Script_05_showcoins::~Script_05_showcoins() = default;

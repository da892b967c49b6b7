#include "sc-hdr/05_showkey.h"

Script_05_showkey::Script_05_showkey() = default;

Script_05_showkey::~Script_05_showkey() = default;

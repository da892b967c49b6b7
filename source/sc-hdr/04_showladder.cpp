#include "sc-hdr/04_showladder.h"

Script_04_showladder::Script_04_showladder() = default;

Script_04_showladder::~Script_04_showladder() = default;

#include "sc-hdr/02_dialogs.h"

Script_02_dialogs::Script_02_dialogs() = default;

Script_02_dialogs::~Script_02_dialogs() = default;

#include "sc-hdr/03_02_nina.h"

Script_03_02_nina::Script_03_02_nina() = default;

Script_03_02_nina::~Script_03_02_nina() = default;

#include "sc-hdr/02_03_fleaf.h"

Script_02_03_fleaf::Script_02_03_fleaf() = default;

Script_02_03_fleaf::~Script_02_03_fleaf() = default;

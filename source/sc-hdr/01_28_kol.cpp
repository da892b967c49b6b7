#include "sc-hdr/01_28_kol.h"

Script_01_28_kol::Script_01_28_kol() = default;

Script_01_28_kol::~Script_01_28_kol() = default;

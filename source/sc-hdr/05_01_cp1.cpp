#include "sc-hdr/05_01_cp1.h"

Script_05_01_cp1::Script_05_01_cp1() = default;

Script_05_01_cp1::~Script_05_01_cp1() = default;

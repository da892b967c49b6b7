#include "sc-hdr/05_04_middle.h"

Script_05_04_middle::Script_05_04_middle() = default;

Script_05_04_middle::~Script_05_04_middle() = default;

#include "sc-hdr/01_02_sparkle.h"

Script_01_02_sparkle::Script_01_02_sparkle() = default;

Script_01_02_sparkle::~Script_01_02_sparkle() = default;

#include "sc-hdr/05_04_tabletki.h"

Script_05_04_tabletki::Script_05_04_tabletki() = default;

Script_05_04_tabletki::~Script_05_04_tabletki() = default;

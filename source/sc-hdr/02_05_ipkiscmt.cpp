#include "sc-hdr/02_05_ipkiscmt.h"

Script_02_05_ipkiscmt::Script_02_05_ipkiscmt() = default;

Script_02_05_ipkiscmt::~Script_02_05_ipkiscmt() = default;

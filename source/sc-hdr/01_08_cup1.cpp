#include "sc-hdr/01_08_cup1.h"

Script_01_08_cup1::Script_01_08_cup1() = default;

Script_01_08_cup1::~Script_01_08_cup1() = default;

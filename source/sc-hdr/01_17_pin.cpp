#include "sc-hdr/01_17_pin.h"

Script_01_17_pin::Script_01_17_pin() = default;

Script_01_17_pin::~Script_01_17_pin() = default;

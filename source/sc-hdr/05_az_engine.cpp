#include "sc-hdr/05_az_engine.h"

Script_05_az_engine::Script_05_az_engine() = default;

Script_05_az_engine::~Script_05_az_engine() = default;

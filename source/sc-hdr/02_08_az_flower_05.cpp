/*
 * Hands TakeZone the script name; no handler is written here.
 */
#include "sc-hdr/02_08_az_flower_05.h"

Script_02_08_az_flower_05::Script_02_08_az_flower_05() : TakeZone("02_08_az_flower_05.sc") {}

Script_02_08_az_flower_05::~Script_02_08_az_flower_05() = default;

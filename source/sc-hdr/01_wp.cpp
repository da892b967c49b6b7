#include "sc-hdr/01_wp.h"

Script_01_wp::Script_01_wp() = default;

Script_01_wp::~Script_01_wp() = default;

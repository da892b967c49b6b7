#include "sc-hdr/03_07_mirror_p.h"

Script_03_07_mirror_p::Script_03_07_mirror_p() = default;

Script_03_07_mirror_p::~Script_03_07_mirror_p() = default;

#include "sc-hdr/02_08_az_clip.h"

Script_02_08_az_clip::Script_02_08_az_clip() = default;

Script_02_08_az_clip::~Script_02_08_az_clip() = default;

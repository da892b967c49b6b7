#include "sc-hdr/01_02_photo.h"

Script_01_02_photo::Script_01_02_photo() = default;

Script_01_02_photo::~Script_01_02_photo() = default;

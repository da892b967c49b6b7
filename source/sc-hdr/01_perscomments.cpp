#include "sc-hdr/01_perscomments.h"

Script_01_perscomments::Script_01_perscomments() = default;

Script_01_perscomments::~Script_01_perscomments() = default;

#include "sc-hdr/01_31_foto.h"

Script_01_31_foto::Script_01_31_foto() = default;

Script_01_31_foto::~Script_01_31_foto() = default;

#include "sc-hdr/00_ginterface.h"

Script_00_ginterface::Script_00_ginterface() = default;

Script_00_ginterface::~Script_00_ginterface() = default;

// The scenarios of the five locations, built from their tables.
#include "sc-hdr/00_ginterface.h"

void Script_00_ginterface::initLoc1() {}
void Script_00_ginterface::initLoc2() {}
void Script_00_ginterface::initLoc3() {}
void Script_00_ginterface::initLoc4() {}
void Script_00_ginterface::initLoc5() {}

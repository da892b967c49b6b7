// The hint: its charge, its flight and its targets.
#include "sc-hdr/00_ginterface.h"

void Script_00_ginterface::helpInit() {}
void Script_00_ginterface::helpDestroy() {}
void Script_00_ginterface::helpLineProgress() {}
void Script_00_ginterface::helpProcess() {}
void Script_00_ginterface::helpOnBlackScreen() {}
void Script_00_ginterface::helpOnBlackScreen2() {}

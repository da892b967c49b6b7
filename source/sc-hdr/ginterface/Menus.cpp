// The panel menus, their buttons and the inventory counters.
#include "sc-hdr/00_ginterface.h"

void Script_00_ginterface::menusInit() {}
void Script_00_ginterface::menuShow(int) {}
void Script_00_ginterface::menuHide(int) {}
void Script_00_ginterface::menusProcess() {}
void Script_00_ginterface::menuBackButtonClick() {}
void Script_00_ginterface::countersProcess(float) {}

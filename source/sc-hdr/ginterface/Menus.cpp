// The panel menus, their buttons and the inventory counters.
#include "sc-hdr/00_ginterface.h"

void Script_00_ginterface::menusInit() {}
void Script_00_ginterface::menuShow(int) {}
void Script_00_ginterface::menuHide(int) {}
void Script_00_ginterface::menusProcess() {}
void Script_00_ginterface::menuBackButtonClick() {}
void Script_00_ginterface::countersProcess(float) {}
void Script_00_ginterface::counterSetCount(int, int) {}
void Script_00_ginterface::counterVisible(int, int) {}
void Script_00_ginterface::counterHide(int) {}
void Script_00_ginterface::counterUpdate(__TASK&) {}
void Script_00_ginterface::counterUpdateByIndex(int) {}
void Script_00_ginterface::openJournal(int) {}

// The scenarios of the five locations, built from their tables.
#include "sc-hdr/00_ginterface.h"
#include "sc-hdr/tables/Scenario.h"

void Script_00_ginterface::initLoc1() {
  KRO_TRACE(" void initLoc1()");
  scenario::runScenario(*this, scenario::loc1());
}
void Script_00_ginterface::initLoc2() {}
void Script_00_ginterface::initLoc3() {}
void Script_00_ginterface::initLoc4() {}
void Script_00_ginterface::initLoc5() {}

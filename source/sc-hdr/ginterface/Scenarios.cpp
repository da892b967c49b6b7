// The scenarios of the five locations, built from their tables.
#include "sc-hdr/00_ginterface.h"
#include "sc-hdr/ginterface/ScenarioRunner.h"

// Each of these hands its location's table and this interface to the same runner, so what a
// location plays is changed in its table, and a new location needs a table and one more such
// method.
void Script_00_ginterface::initLoc1() {
  KRO_TRACE(" void initLoc1()");
  scenario::runScenario(*this, scenario::loc1());
}
void Script_00_ginterface::initLoc2() {
  KRO_TRACE(" void initLoc2()");
  scenario::runScenario(*this, scenario::loc2());
}
void Script_00_ginterface::initLoc3() {
  KRO_TRACE(" void initLoc3()");
  scenario::runScenario(*this, scenario::loc3());
}
void Script_00_ginterface::initLoc4() {
  KRO_TRACE(" void initLoc4()");
  scenario::runScenario(*this, scenario::loc4());
}
void Script_00_ginterface::initLoc5() {
  KRO_TRACE(" void initLoc5()");
  scenario::runScenario(*this, scenario::loc5());
}

// The compiled script "02_01_az_to05.sc": the gate from room 01 to room 05. At story step 25,
// once the crane has done its work, the walk to the gate tells the scenario (151), which
// has the gate opened (152); the zone answers 152 when the gate stands open. After step 26
// the first click takes the view through at once, later ones walk the hero there first.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_02_01_az_to05 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_01_az_to05.h";

  Script_02_01_az_to05();
  ~Script_02_01_az_to05() override;

  void ON_CREATE() override;
  void ON_LBUTTONUP(vec3 pos) override;
  void ON_NOTIFY(int param) override;

 private:
  void gateOpened();

  int walkPending = 0;  // the click of step 25 walked the hero: his arrival tells the scenario
  int gateAnim = 0;     // the end value of the gate's opening, 0 while none runs
};

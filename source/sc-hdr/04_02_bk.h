// The compiled script "04_02_bk.sc": the background of room 02 of location 4, which turns on
// the light of rooms 02 to 06: at creation once the wires puzzle is solved, on 101, and on
// the puzzle's 102 together with the objects that can only be found in the light.
#pragma once

#include "scripts/CodeScript.h"

class Script_04_02_bk : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_02_bk.h";

  Script_04_02_bk();
  ~Script_04_02_bk() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param) override;

 private:
  void LightTurnOn();
  void TurnOnObjects();
};

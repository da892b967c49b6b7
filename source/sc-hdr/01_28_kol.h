// The compiled script "01_28_kol.sc": the hero's friend with the stake in room 28. 151
// turns the camera to room 28, puts the stake in his hand and plays its animation; 7.4 s
// later 777 ends the cut scene.
#pragma once

#include "scripts/CodeScript.h"

class Script_01_28_kol : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_28_kol.h";

  Script_01_28_kol();
  ~Script_01_28_kol() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_TIME(int id) override;

  void UpdateGuy1Pos();

 private:
  OBJECT_HANDLE guy1 = 0;
  int kolTimer = 0;
};

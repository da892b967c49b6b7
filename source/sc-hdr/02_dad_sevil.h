// The compiled script "02_dad_sevil.sc": the father's poses in the scenario's scenes of
// room 02_06. 100 (from his zone) is passed on to the scenario as 151; the scenario's 101
// stands him still again, its 152 plays "sevil" and answers after 4.5 seconds.
#pragma once

#include "scripts/CodeScript.h"

class Script_02_dad_sevil : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_dad_sevil.h";
  static constexpr int kFromZone = 100;
  static constexpr int kStandStill = 101;
  static constexpr int kSevilMs = 4500;

  Script_02_dad_sevil();
  ~Script_02_dad_sevil() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param) override;
  void ON_TIME(int param) override;

 private:
  OBJECT_HANDLE dad = 0;
  int timer = 0;
};

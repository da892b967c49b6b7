// The compiled script "02_05_ipkiscmt.sc": entering room 05 of location 2 at story step 30,
// the hero comments (2016) one frame later and the story moves to step 31.
#pragma once

#include "scripts/CodeScript.h"

class Script_02_05_ipkiscmt : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_05_ipkiscmt.h";

  Script_02_05_ipkiscmt();
  ~Script_02_05_ipkiscmt() override;

  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_TIME(int id) override;

 private:
  int timer = 0;
};

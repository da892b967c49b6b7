// The compiled script "02_31_base.sc": room 31's crane arm lifts the hero's double. On 151
// the story moves to step 26, the arm swings and the double hangs on it; the scene reports
// back 5.6 s later.
#pragma once

#include "scripts/CodeScript.h"

class Script_02_31_base : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_31_base.h";

  Script_02_31_base();
  ~Script_02_31_base() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_TIME(int id) override;

  OBJECT_HANDLE heroDouble = 0;
};

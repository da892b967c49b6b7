// The compiled script "02_01_leg2.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_01_leg2 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_01_leg2.h";

  Script_02_01_leg2();
  ~Script_02_01_leg2() override;
};

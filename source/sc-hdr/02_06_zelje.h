// The compiled script "02_06_zelje.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_06_zelje : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_06_zelje.h";

  Script_02_06_zelje();
  ~Script_02_06_zelje() override;
};

// The compiled script "01_03_death.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_03_death : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_03_death.h";

  Script_01_03_death();
  ~Script_01_03_death() override;
};

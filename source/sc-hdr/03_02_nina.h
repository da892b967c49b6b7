// The compiled script "03_02_nina.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_03_02_nina : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_02_nina.h";

  Script_03_02_nina();
  ~Script_03_02_nina() override;
};

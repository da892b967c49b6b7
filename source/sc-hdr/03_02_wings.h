// The compiled script "03_02_wings.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_03_02_wings : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_02_wings.h";

  Script_03_02_wings();
  ~Script_03_02_wings() override;
};

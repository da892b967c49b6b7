// The compiled script "02_01_rgear.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_01_rgear : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_01_rgear.h";

  Script_02_01_rgear();
  ~Script_02_01_rgear() override;
};

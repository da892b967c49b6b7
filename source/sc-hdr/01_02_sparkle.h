// The compiled script "01_02_sparkle.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_02_sparkle : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_02_sparkle.h";

  Script_01_02_sparkle();
  ~Script_01_02_sparkle() override;
};

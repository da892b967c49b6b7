// The compiled script "01_10_shadow.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_10_shadow : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_10_shadow.h";

  Script_01_10_shadow();
  ~Script_01_10_shadow() override;
};

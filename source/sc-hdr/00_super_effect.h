// The compiled script "00_super_effect.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_super_effect : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_super_effect.h";

  Script_00_super_effect();
  ~Script_00_super_effect() override;
};

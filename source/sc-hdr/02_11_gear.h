// The compiled script "02_11_gear.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_11_gear : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_11_gear.h";

  Script_02_11_gear();
  ~Script_02_11_gear() override;
};

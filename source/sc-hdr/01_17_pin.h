// The compiled script "01_17_pin.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_17_pin : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_17_pin.h";

  Script_01_17_pin();
  ~Script_01_17_pin() override;
};

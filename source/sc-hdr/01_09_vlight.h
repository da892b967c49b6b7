// The compiled script "01_09_vlight.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_09_vlight : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_09_vlight.h";

  Script_01_09_vlight();
  ~Script_01_09_vlight() override;
};

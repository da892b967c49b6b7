// The compiled script "01_19_pc.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_19_pc : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_19_pc.h";

  Script_01_19_pc();
  ~Script_01_19_pc() override;
};

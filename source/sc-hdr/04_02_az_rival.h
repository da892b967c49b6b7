// The compiled script "04_02_az_rival.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_04_02_az_rival : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_02_az_rival.h";

  Script_04_02_az_rival();
  ~Script_04_02_az_rival() override;
};

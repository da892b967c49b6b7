// The compiled script "02_01_az_barrel.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_01_az_barrel : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_01_az_barrel.h";

  Script_02_01_az_barrel();
  ~Script_02_01_az_barrel() override;
};

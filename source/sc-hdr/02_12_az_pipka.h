// The compiled script "02_12_az_pipka.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_12_az_pipka : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_12_az_pipka.h";

  Script_02_12_az_pipka();
  ~Script_02_12_az_pipka() override;
};

// The compiled script "04_02_az_nina.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_04_02_az_nina : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_02_az_nina.h";

  Script_04_02_az_nina();
  ~Script_04_02_az_nina() override;
};

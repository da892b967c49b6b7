// The compiled script "02_06_az_dad.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_06_az_dad : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_06_az_dad.h";

  Script_02_06_az_dad();
  ~Script_02_06_az_dad() override;
};

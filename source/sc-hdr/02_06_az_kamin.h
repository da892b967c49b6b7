// The compiled script "02_06_az_kamin.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_06_az_kamin : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_06_az_kamin.h";

  Script_02_06_az_kamin();
  ~Script_02_06_az_kamin() override;
};

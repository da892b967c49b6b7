// The compiled script "03_06_part.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_03_06_part : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_06_part.h";

  Script_03_06_part();
  ~Script_03_06_part() override;
};

// The compiled script "02_13_part.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_13_part : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_13_part.h";

  Script_02_13_part();
  ~Script_02_13_part() override;
};

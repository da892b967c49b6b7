// The compiled script "03_01_rectcolumn.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_03_01_rectcolumn : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_01_rectcolumn.h";

  Script_03_01_rectcolumn();
  ~Script_03_01_rectcolumn() override;
};

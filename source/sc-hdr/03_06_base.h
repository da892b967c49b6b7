// The compiled script "03_06_base.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_03_06_base : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_06_base.h";

  Script_03_06_base();
  ~Script_03_06_base() override;
};

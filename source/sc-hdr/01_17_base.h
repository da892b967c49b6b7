// The compiled script "01_17_base.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_17_base : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_17_base.h";

  Script_01_17_base();
  ~Script_01_17_base() override;
};

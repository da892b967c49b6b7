// The compiled script "01_18_base.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_18_base : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_18_base.h";

  Script_01_18_base();
  ~Script_01_18_base() override;
};

// The compiled script "03_07_base.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_03_07_base : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_07_base.h";

  Script_03_07_base();
  ~Script_03_07_base() override;
};

// The compiled script "04_25_base.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_04_25_base : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_25_base.h";

  Script_04_25_base();
  ~Script_04_25_base() override;
};

// The compiled script "02_11_base.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_11_base : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_11_base.h";

  Script_02_11_base();
  ~Script_02_11_base() override;
};

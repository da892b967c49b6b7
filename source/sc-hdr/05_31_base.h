// The compiled script "05_31_base.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_31_base : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_31_base.h";

  Script_05_31_base();
  ~Script_05_31_base() override;
};

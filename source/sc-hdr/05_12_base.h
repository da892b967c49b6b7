// The compiled script "05_12_base.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_12_base : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_12_base.h";

  Script_05_12_base();
  ~Script_05_12_base() override;
};

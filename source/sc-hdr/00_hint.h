// The compiled script "00_hint.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_hint : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_hint.h";

  Script_00_hint();
  ~Script_00_hint() override;
};

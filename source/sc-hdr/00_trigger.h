// The compiled script "00_trigger.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_trigger : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_trigger.h";

  Script_00_trigger();
  ~Script_00_trigger() override;
};

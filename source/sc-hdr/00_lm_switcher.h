// The compiled script "00_lm_switcher.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_lm_switcher : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_lm_switcher.h";

  Script_00_lm_switcher();
  ~Script_00_lm_switcher() override;
};

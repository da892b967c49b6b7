// The compiled script "04_showladder.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_04_showladder : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_showladder.h";

  Script_04_showladder();
  ~Script_04_showladder() override;
};

// The compiled script "05_04_middle.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_04_middle : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_04_middle.h";

  Script_05_04_middle();
  ~Script_05_04_middle() override;
};

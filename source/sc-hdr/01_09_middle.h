// The compiled script "01_09_middle.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_09_middle : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_09_middle.h";

  Script_01_09_middle();
  ~Script_01_09_middle() override;
};

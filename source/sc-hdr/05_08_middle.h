// The compiled script "05_08_middle.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_08_middle : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_08_middle.h";

  Script_05_08_middle();
  ~Script_05_08_middle() override;
};

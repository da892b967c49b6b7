// The compiled script "02_05_ipkiscmt.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_05_ipkiscmt : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_05_ipkiscmt.h";

  Script_02_05_ipkiscmt();
  ~Script_02_05_ipkiscmt() override;
};

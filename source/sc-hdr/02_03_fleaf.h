// The compiled script "02_03_fleaf.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_03_fleaf : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_03_fleaf.h";

  Script_02_03_fleaf();
  ~Script_02_03_fleaf() override;
};

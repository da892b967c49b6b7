// The compiled script "02_01_az_to05.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_01_az_to05 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_01_az_to05.h";

  Script_02_01_az_to05();
  ~Script_02_01_az_to05() override;
};

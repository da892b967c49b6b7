// The compiled script "05_01_az_to04.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_01_az_to04 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_01_az_to04.h";

  Script_05_01_az_to04();
  ~Script_05_01_az_to04() override;
};

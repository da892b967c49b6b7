// The compiled script "03_01_az_batterfly.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_03_01_az_batterfly : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_01_az_batterfly.h";

  Script_03_01_az_batterfly();
  ~Script_03_01_az_batterfly() override;
};

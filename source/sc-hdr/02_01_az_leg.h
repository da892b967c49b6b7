// The compiled script "02_01_az_leg.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_01_az_leg : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_01_az_leg.h";

  Script_02_01_az_leg();
  ~Script_02_01_az_leg() override;
};

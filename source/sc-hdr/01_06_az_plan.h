// The compiled script "01_06_az_plan.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_06_az_plan : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_06_az_plan.h";

  Script_01_06_az_plan();
  ~Script_01_06_az_plan() override;
};

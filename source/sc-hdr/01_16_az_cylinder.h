// The compiled script "01_16_az_cylinder.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_16_az_cylinder : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_16_az_cylinder.h";

  Script_01_16_az_cylinder();
  ~Script_01_16_az_cylinder() override;
};

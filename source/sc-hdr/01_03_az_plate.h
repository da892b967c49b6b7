// The compiled script "01_03_az_plate.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_03_az_plate : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_03_az_plate.h";

  Script_01_03_az_plate();
  ~Script_01_03_az_plate() override;
};

// The compiled script "01_12_az_gm.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_12_az_gm : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_12_az_gm.h";

  Script_01_12_az_gm();
  ~Script_01_12_az_gm() override;
};

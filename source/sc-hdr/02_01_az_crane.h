// The compiled script "02_01_az_crane.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_01_az_crane : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_01_az_crane.h";

  Script_02_01_az_crane();
  ~Script_02_01_az_crane() override;
};

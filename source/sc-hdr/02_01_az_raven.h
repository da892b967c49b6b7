// The compiled script "02_01_az_raven.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_01_az_raven : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_01_az_raven.h";

  Script_02_01_az_raven();
  ~Script_02_01_az_raven() override;
};

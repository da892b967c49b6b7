// The compiled script "01_13_az_cloak.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_13_az_cloak : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_13_az_cloak.h";

  Script_01_13_az_cloak();
  ~Script_01_13_az_cloak() override;
};

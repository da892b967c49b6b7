// The compiled script "04_01_az_watchman.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_04_01_az_watchman : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_01_az_watchman.h";

  Script_04_01_az_watchman();
  ~Script_04_01_az_watchman() override;
};

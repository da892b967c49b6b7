// The compiled script "01_az_suitpart.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_az_suitpart : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_az_suitpart.h";

  Script_01_az_suitpart();
  ~Script_01_az_suitpart() override;
};

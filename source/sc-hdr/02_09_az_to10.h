// The compiled script "02_09_az_to10.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_09_az_to10 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_09_az_to10.h";

  Script_02_09_az_to10();
  ~Script_02_09_az_to10() override;
};

// The compiled script "04_01_az_to02.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_04_01_az_to02 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_01_az_to02.h";

  Script_04_01_az_to02();
  ~Script_04_01_az_to02() override;
};

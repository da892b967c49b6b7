// The compiled script "01_01_az_to02.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_01_az_to02 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_01_az_to02.h";

  Script_01_01_az_to02();
  ~Script_01_01_az_to02() override;
};

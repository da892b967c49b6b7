// The compiled script "01_02_az_to01.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_02_az_to01 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_02_az_to01.h";

  Script_01_02_az_to01();
  ~Script_01_02_az_to01() override;
};

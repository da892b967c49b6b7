// The compiled script "02_05_az_to01.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_05_az_to01 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_05_az_to01.h";

  Script_02_05_az_to01();
  ~Script_02_05_az_to01() override;
};

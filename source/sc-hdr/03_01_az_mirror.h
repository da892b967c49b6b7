// The compiled script "03_01_az_mirror.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_03_01_az_mirror : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_01_az_mirror.h";

  Script_03_01_az_mirror();
  ~Script_03_01_az_mirror() override;
};

// The compiled script "03_01_az_to03.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_03_01_az_to03 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_01_az_to03.h";

  Script_03_01_az_to03();
  ~Script_03_01_az_to03() override;
};

// The compiled script "04_02_az_to03.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_04_02_az_to03 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_02_az_to03.h";

  Script_04_02_az_to03();
  ~Script_04_02_az_to03() override;
};

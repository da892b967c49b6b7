// The compiled script "05_01_az_to03.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_01_az_to03 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_01_az_to03.h";

  Script_05_01_az_to03();
  ~Script_05_01_az_to03() override;
};

// The compiled script "03_01_light2.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_03_01_light2 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_01_light2.h";

  Script_03_01_light2();
  ~Script_03_01_light2() override;
};

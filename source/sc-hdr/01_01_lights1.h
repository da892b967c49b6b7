// The compiled script "01_01_lights1.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_01_lights1 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_01_lights1.h";

  Script_01_01_lights1();
  ~Script_01_01_lights1() override;
};

// The compiled script "04_02_az_generator.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_04_02_az_generator : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_02_az_generator.h";

  Script_04_02_az_generator();
  ~Script_04_02_az_generator() override;
};

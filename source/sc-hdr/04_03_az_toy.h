// The compiled script "04_03_az_toy.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_04_03_az_toy : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_03_az_toy.h";

  Script_04_03_az_toy();
  ~Script_04_03_az_toy() override;
};

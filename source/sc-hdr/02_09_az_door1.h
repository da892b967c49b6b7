// The compiled script "02_09_az_door1.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_09_az_door1 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_09_az_door1.h";

  Script_02_09_az_door1();
  ~Script_02_09_az_door1() override;
};

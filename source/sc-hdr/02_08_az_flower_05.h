// The compiled script "02_08_az_flower_05.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_08_az_flower_05 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_08_az_flower_05.h";

  Script_02_08_az_flower_05();
  ~Script_02_08_az_flower_05() override;
};

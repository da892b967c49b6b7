// The compiled script "02_08_az_bottle_03.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_08_az_bottle_03 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_08_az_bottle_03.h";

  Script_02_08_az_bottle_03();
  ~Script_02_08_az_bottle_03() override;
};

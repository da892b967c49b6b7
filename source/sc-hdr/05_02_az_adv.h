// The compiled script "05_02_az_adv.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_02_az_adv : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_02_az_adv.h";

  Script_05_02_az_adv();
  ~Script_05_02_az_adv() override;
};

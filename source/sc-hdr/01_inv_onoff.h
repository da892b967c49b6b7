// The compiled script "01_inv_onoff.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_inv_onoff : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_inv_onoff.h";

  Script_01_inv_onoff();
  ~Script_01_inv_onoff() override;
};

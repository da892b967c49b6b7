// The compiled script "05_02_az_prilavok.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_02_az_prilavok : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_02_az_prilavok.h";

  Script_05_02_az_prilavok();
  ~Script_05_02_az_prilavok() override;
};

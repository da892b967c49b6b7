// The compiled script "05_08_az_mom.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_08_az_mom : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_08_az_mom.h";

  Script_05_08_az_mom();
  ~Script_05_08_az_mom() override;
};

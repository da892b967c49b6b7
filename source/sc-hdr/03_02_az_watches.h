// The compiled script "03_02_az_watches.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_03_02_az_watches : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_02_az_watches.h";

  Script_03_02_az_watches();
  ~Script_03_02_az_watches() override;
};

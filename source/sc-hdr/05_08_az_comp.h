// The compiled script "05_08_az_comp.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_08_az_comp : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_08_az_comp.h";

  Script_05_08_az_comp();
  ~Script_05_08_az_comp() override;
};

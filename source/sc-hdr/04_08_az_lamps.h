// The compiled script "04_08_az_lamps.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_04_08_az_lamps : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_08_az_lamps.h";

  Script_04_08_az_lamps();
  ~Script_04_08_az_lamps() override;
};

// The compiled script "02_06_zelje.sc": a relay: the potion of the fireplace (101) becomes 777 to the game interface.
#pragma once

#include "sc-hdr/family/Relay.h"

class Script_02_06_zelje : public Relay {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_06_zelje.h";

  Script_02_06_zelje();
  ~Script_02_06_zelje() override;
};

// The compiled script "02_01_rgear.sc": a relay: the raven's gear (101) becomes 777 to the game interface.
#pragma once

#include "sc-hdr/family/Relay.h"

class Script_02_01_rgear : public Relay {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_01_rgear.h";

  Script_02_01_rgear();
  ~Script_02_01_rgear() override;
};

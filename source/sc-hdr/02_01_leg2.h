// The compiled script "02_01_leg2.sc": a relay: the leg taken from its zone (101) becomes 777 to the game interface.
#pragma once

#include "sc-hdr/family/Relay.h"

class Script_02_01_leg2 : public Relay {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_01_leg2.h";

  Script_02_01_leg2();
  ~Script_02_01_leg2() override;
};

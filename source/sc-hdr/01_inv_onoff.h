// The compiled script "01_inv_onoff.sc": a relay: 100 becomes 777 to the game interface.
#pragma once

#include "sc-hdr/family/Relay.h"

class Script_01_inv_onoff : public Relay {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_inv_onoff.h";

  Script_01_inv_onoff();
  ~Script_01_inv_onoff() override;
};

// The compiled script "04_showladder.sc": a relay for the ladder of room 03: 100 becomes 777 to the game interface.
#pragma once

#include "sc-hdr/family/Relay.h"

class Script_04_showladder : public Relay {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_showladder.h";

  Script_04_showladder();
  ~Script_04_showladder() override;
};

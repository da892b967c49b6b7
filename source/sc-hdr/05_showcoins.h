// The compiled script "05_showcoins.sc": a relay for the coins of room 02: 100 becomes 777 to the game interface.
#pragma once

#include "sc-hdr/family/Relay.h"

class Script_05_showcoins : public Relay {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_showcoins.h";

  Script_05_showcoins();
  ~Script_05_showcoins() override;
};

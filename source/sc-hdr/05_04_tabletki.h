// The compiled script "05_04_tabletki.sc": a relay for the pills of room 04: 100 becomes 777 to the game interface.
#pragma once

#include "sc-hdr/family/Relay.h"

class Script_05_04_tabletki : public Relay {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_04_tabletki.h";

  Script_05_04_tabletki();
  ~Script_05_04_tabletki() override;
};

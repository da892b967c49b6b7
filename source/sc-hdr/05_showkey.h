// The compiled script "05_showkey.sc": a relay for the box of room 01: 100 becomes 777 to the game interface.
#pragma once

#include "sc-hdr/family/Relay.h"

class Script_05_showkey : public Relay {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_showkey.h";

  Script_05_showkey();
  ~Script_05_showkey() override;
};

// The compiled script "01_delitem.sc": a relay: 100 becomes 777 to the game interface.
#pragma once

#include "sc-hdr/family/Relay.h"

class Script_01_delitem : public Relay {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_delitem.h";

  Script_01_delitem();
  ~Script_01_delitem() override;
};

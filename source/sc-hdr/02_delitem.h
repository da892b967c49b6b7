// The compiled script "02_delitem.sc": a relay: an item used in location 2 (100) becomes 777 to the game interface.
#pragma once

#include "sc-hdr/family/Relay.h"

class Script_02_delitem : public Relay {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_delitem.h";

  Script_02_delitem();
  ~Script_02_delitem() override;
};

// The compiled script "03_delitem.sc": a relay: an item used in location 3 (100) becomes 777 to the game interface.
#pragma once

#include "sc-hdr/family/Relay.h"

class Script_03_delitem : public Relay {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_delitem.h";

  Script_03_delitem();
  ~Script_03_delitem() override;
};

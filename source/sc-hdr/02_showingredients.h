// The compiled script "02_showingredients.sc": a relay: 100 becomes 151 to the game interface while the father waits
// for the ingredients.
#pragma once

#include "sc-hdr/family/Relay.h"

class Script_02_showingredients : public Relay {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_showingredients.h";

  Script_02_showingredients();
  ~Script_02_showingredients() override;
};

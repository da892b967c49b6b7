// The compiled script "02_showingredients.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_showingredients : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_showingredients.h";

  Script_02_showingredients();
  ~Script_02_showingredients() override;
};

// The compiled script "05_showcoins.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_showcoins : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_showcoins.h";

  Script_05_showcoins();
  ~Script_05_showcoins() override;
};

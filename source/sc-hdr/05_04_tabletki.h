// The compiled script "05_04_tabletki.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_04_tabletki : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_04_tabletki.h";

  Script_05_04_tabletki();
  ~Script_05_04_tabletki() override;
};

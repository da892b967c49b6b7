// The compiled script "01_items.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_items : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_items.h";

  Script_01_items();
  ~Script_01_items() override;
};

// The compiled script "02_dialogs.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_dialogs : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_dialogs.h";

  Script_02_dialogs();
  ~Script_02_dialogs() override;
};

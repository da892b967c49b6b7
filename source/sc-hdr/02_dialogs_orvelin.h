// The compiled script "02_dialogs_orvelin.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_dialogs_orvelin : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_dialogs_orvelin.h";

  Script_02_dialogs_orvelin();
  ~Script_02_dialogs_orvelin() override;
};

// The compiled script "05_showkey.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_showkey : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_showkey.h";

  Script_05_showkey();
  ~Script_05_showkey() override;
};

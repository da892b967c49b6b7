// The compiled script "02_dad_sevil.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_dad_sevil : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_dad_sevil.h";

  Script_02_dad_sevil();
  ~Script_02_dad_sevil() override;
};

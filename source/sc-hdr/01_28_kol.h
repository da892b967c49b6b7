// The compiled script "01_28_kol.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_28_kol : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_28_kol.h";

  Script_01_28_kol();
  ~Script_01_28_kol() override;
};

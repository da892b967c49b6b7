// The compiled script "04_31_bk.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_04_31_bk : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_31_bk.h";

  Script_04_31_bk();
  ~Script_04_31_bk() override;
};

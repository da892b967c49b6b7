// The compiled script "01_20_bk.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_20_bk : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_20_bk.h";

  Script_01_20_bk();
  ~Script_01_20_bk() override;
};

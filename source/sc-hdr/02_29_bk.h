// The compiled script "02_29_bk.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_29_bk : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_29_bk.h";

  Script_02_29_bk();
  ~Script_02_29_bk() override;
};

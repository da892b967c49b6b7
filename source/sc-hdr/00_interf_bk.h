// The compiled script "00_interf_bk.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_interf_bk : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_interf_bk.h";

  Script_00_interf_bk();
  ~Script_00_interf_bk() override;
};

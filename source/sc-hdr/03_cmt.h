// The compiled script "03_cmt.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_03_cmt : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_cmt.h";

  Script_03_cmt();
  ~Script_03_cmt() override;
};

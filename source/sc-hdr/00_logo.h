// The compiled script "00_logo.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_logo : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_logo.h";

  Script_00_logo();
  ~Script_00_logo() override;
};

// The compiled script "00_exit.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_exit : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_exit.h";

  Script_00_exit();
  ~Script_00_exit() override;
};

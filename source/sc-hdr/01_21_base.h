// The compiled script "01_21_base.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_21_base : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_21_base.h";

  Script_01_21_base();
  ~Script_01_21_base() override;
};

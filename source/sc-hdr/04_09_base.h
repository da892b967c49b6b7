// The compiled script "04_09_base.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_04_09_base : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_09_base.h";

  Script_04_09_base();
  ~Script_04_09_base() override;
};

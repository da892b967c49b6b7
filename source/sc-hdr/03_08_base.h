// The compiled script "03_08_base.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_03_08_base : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_08_base.h";

  Script_03_08_base();
  ~Script_03_08_base() override;
};

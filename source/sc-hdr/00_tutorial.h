// The compiled script "00_tutorial.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_tutorial : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_tutorial.h";

  Script_00_tutorial();
  ~Script_00_tutorial() override;
};

// The compiled script "01_wp.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_wp : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_wp.h";

  Script_01_wp();
  ~Script_01_wp() override;
};

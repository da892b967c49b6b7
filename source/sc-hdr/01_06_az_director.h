// The compiled script "01_06_az_director.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_06_az_director : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_06_az_director.h";

  Script_01_06_az_director();
  ~Script_01_06_az_director() override;
};

// The compiled script "04_02_az_director.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_04_02_az_director : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_02_az_director.h";

  Script_04_02_az_director();
  ~Script_04_02_az_director() override;
};

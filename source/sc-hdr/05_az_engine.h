// The compiled script "05_az_engine.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_az_engine : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_az_engine.h";

  Script_05_az_engine();
  ~Script_05_az_engine() override;
};

// The compiled script "00_sfx_env.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_sfx_env : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_sfx_env.h";

  Script_00_sfx_env();
  ~Script_00_sfx_env() override;
};
